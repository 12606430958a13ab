// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/FileDescriptor.h"

namespace tekvino {
namespace {

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::filesystem::path FollowLink(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) {
    return path;
  }
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target;
}

// A new file, named after the target and hidden beside it, created with the mode the
// caller asks for (the umask applies).
std::error_code CreateTemporary(const std::filesystem::path& target, mode_t mode, int& fd,
                                std::filesystem::path& temporary) {
  const std::filesystem::path folder = target.parent_path();
  const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / (stem + "." + std::to_string(attempt) + ".tmp");
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      return {};
    }
    if (errno != EEXIST) {
      return LastError();
    }
  }
  return std::make_error_code(std::errc::file_exists);
}

void SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) {
    // The rename is already done; a folder that cannot be flushed changes nothing for us.
    ::fsync(fd.Get());
  }
}

}  // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = FollowLink(path);

  mode_t mode = 0666;
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists) {
    // Asking to open it for writing is the one test that honours every reason for refusal
    // (permissions, a read-only mount, an immutable flag); it changes nothing.
    const FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!probe.Valid()) {
      return LastError();
    }
    mode = existing.st_mode & 07777;
  } else if (errno != ENOENT) {
    return LastError();
  }

  int rawFd = -1;
  std::filesystem::path temporary;
  if (const std::error_code error = CreateTemporary(target, mode, rawFd, temporary)) {
    return error;
  }
  FileDescriptor fd(rawFd);
  std::error_code error = WriteAll(fd.Get(), bytes);
  if (!error && exists && ::fchmod(fd.Get(), mode) != 0) {
    error = LastError();
  }
  if (!error && ::fsync(fd.Get()) != 0) {
    error = LastError();
  }
  if (const std::error_code closeError = fd.Close(); !error) {
    error = closeError;
  }
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = LastError();
  }
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(target.parent_path());
  return {};
}

}  // namespace tekvino
