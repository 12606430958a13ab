// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace tekvino {

// Opens a local file in the program the desktop has for its type.
class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // Returns at once; answered runs later with whether a program took the file.
  virtual void Open(const QString& path, std::function<void(bool opened)> answered) = 0;
};

}  // namespace tekvino
