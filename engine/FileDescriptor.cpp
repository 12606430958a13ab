// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace tekvino {

std::error_code LastError() { return {errno, std::system_category()}; }

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

std::error_code FileDescriptor::Close() {
  const int fd = fd_;
  // Cleared before closing, whatever close returns, so the destructor cannot close the same number
  // again after the system has reused it.
  fd_ = -1;
  return ::close(fd) == 0 ? std::error_code() : LastError();
}

}  // namespace tekvino
