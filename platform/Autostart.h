// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tekvino {

// Whether the desktop starts the program when the user logs in.
class Autostart {
 public:
  virtual ~Autostart() = default;
  // True when the desktop has an entry for the program and the entry names an existing file.
  virtual bool IsOn() const = 0;
  // Without a folder for such entries the desktop has no start-up list to ask about.
  virtual bool FolderExists() const = 0;
  // Starts `program` (an absolute path) at log-in from now on, replacing any earlier entry.
  virtual bool TurnOn(const QString& program) = 0;
  // True when no entry is left, also when there was none.
  virtual bool TurnOff() = 0;
};

}  // namespace tekvino
