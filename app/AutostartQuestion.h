// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tekvino {

class Autostart;

// At every start at which autostart is off, the user is asked whether to turn it on; nothing
// remembers a refusal. Where the desktop has no autostart folder, nothing is asked. Returns
// whether autostart is on afterwards.
bool AskForAutostart(Autostart& autostart, const QString& executable);

}  // namespace tekvino
