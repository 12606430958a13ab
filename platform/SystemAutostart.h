// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/Autostart.h"

namespace tekvino {

// The desktop's autostart entry "tekvino.desktop" in the given folder. An entry the desktop is
// told to skip (Hidden=true, or GNOME's X-GNOME-Autostart-enabled=false) counts as off.
class SystemAutostart : public Autostart {
 public:
  explicit SystemAutostart(QString folder = DefaultFolder());

  bool IsOn() const override;
  bool FolderExists() const override;
  bool TurnOn(const QString& program) override;
  bool TurnOff() override;

  // $XDG_CONFIG_HOME/autostart; ~/.config/autostart when that variable is unset or relative.
  static QString DefaultFolder();

 private:
  QString EntryFile() const;

  QString folder_;
};

}  // namespace tekvino
