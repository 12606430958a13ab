// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FakeDesktopOpener.h"

#include <QFile>

namespace tekvino {

// Writes a small shell script as xdg-open into the temporary folder that PATH names; the script
// appends to a file there, and Asked reads that file back. folder_ must be declared before path_,
// which takes its value from it.
FakeDesktopOpener::FakeDesktopOpener(std::optional<int> exitStatus)
    : path_({{"PATH", folder_.path().toUtf8()}}) {
  if (!exitStatus) return;
  QFile script(folder_.filePath("xdg-open"));
  if (!script.open(QIODevice::WriteOnly)) return;
  script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + folder_.filePath("asked").toUtf8() +
               "\"\nexit " + QByteArray::number(*exitStatus) + "\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList FakeDesktopOpener::Asked() const {
  QFile asked(folder_.filePath("asked"));
  // No file yet means that nothing was asked.
  if (!asked.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(asked.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace tekvino
