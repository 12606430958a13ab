// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WholeFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "engine/FileDescriptor.h"
#include "engine/FileRefusal.h"

namespace tekvino {

std::error_code ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
  bytes.clear();
  // Opening a pipe without a writer would wait for one; what it is shows only once it is open.
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.Valid()) {
    // What a socket, or a device without its driver, says to being opened.
    return errno == ENXIO ? FileRefusal::kNotRegularFile : LastError();
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) {
    return LastError();
  }
  // A folder opens for reading; only reading it fails.
  if (S_ISDIR(status.st_mode)) {
    return std::make_error_code(std::errc::is_a_directory);
  }
  if (!S_ISREG(status.st_mode)) {
    return FileRefusal::kNotRegularFile;
  }
  if (static_cast<std::uintmax_t>(status.st_size) > kLargestWholeFile) {
    return FileRefusal::kTooLarge;
  }
  // The size is a hint: a file that grows or shrinks meanwhile is read to its end all the same,
  // up to the limit.
  constexpr std::size_t kLeastChunk = 64 * 1024;
  std::size_t filled = 0;
  bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  while (true) {
    if (filled > kLargestWholeFile) {
      bytes.clear();
      return FileRefusal::kTooLarge;
    }
    if (filled == bytes.size()) {
      bytes.resize(bytes.size() + kLeastChunk);
    }
    const ssize_t count = ::read(fd.Get(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      const std::error_code error = LastError();
      bytes.clear();
      return error;
    }
    if (count == 0) {
      break;
    }
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return {};
}

}  // namespace tekvino
