// SPDX-License-Identifier: GPL-3.0-or-later
// Another copy of the program, as far as the instance lock goes: takes the lock file named by
// its argument, says "held" or "refused", and keeps what it got until its input closes.
#include <iostream>
#include <string>

#include "platform/SystemInstanceLock.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  tekvino::SystemInstanceLock lock(argv[1]);
  std::cout << (lock.TryAcquire() ? "held" : "refused") << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}
