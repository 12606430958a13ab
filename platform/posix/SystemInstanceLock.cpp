#include "platform/SystemInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace tekvino {

SystemInstanceLock::SystemInstanceLock(std::filesystem::path file) : file_(std::move(file)) {}

SystemInstanceLock::~SystemInstanceLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool SystemInstanceLock::TryAcquire() {
  if (descriptor_ >= 0) return true;
  const int descriptor = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return false;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    return false;
  }
  descriptor_ = descriptor;
  return true;
}

std::filesystem::path SystemInstanceLock::DefaultFile() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && std::filesystem::path(runtime).is_absolute()) {
    return std::filesystem::path(runtime) / "TEKVINO_MUTEX";
  }
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) temp = "/tmp";
  return temp / ("TEKVINO_MUTEX-" + std::to_string(getuid()));
}

}  // namespace tekvino
