// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tekvino {

// The user's configuration folder: $XDG_CONFIG_HOME; ~/.config when that variable is unset or
// relative.
QString ConfigHome();
// Where programs keep what they carry from one run to the next: $XDG_STATE_HOME;
// ~/.local/state when that variable is unset or relative.
QString StateHome();

}  // namespace tekvino
