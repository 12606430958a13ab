// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <system_error>

namespace tekvino {

// The reason the last failed system call gave (errno).
std::error_code LastError();

// An open file descriptor, closed when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now, reporting what close reports (a delayed write error shows up here).
  std::error_code Close();

 private:
  int fd_;
};

}  // namespace tekvino
