// SPDX-License-Identifier: GPL-3.0-or-later
// A later start of the program, as far as the instance channel goes: asks the copy listening
// under the name given as its argument to open its menu; exits 0 when the request was handed
// over, 1 when not.
#include <QCoreApplication>
#include <QFile>

#include "platform/SystemInstanceChannel.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QCoreApplication application(argc, argv);
  return tekvino::SystemInstanceChannel::SendShowMenu(QFile::decodeName(argv[1])) ? 0 : 1;
}
