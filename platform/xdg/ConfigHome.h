#pragma once

#include <QString>

namespace tekvino {

// The user's configuration folder: $XDG_CONFIG_HOME; ~/.config when that variable is unset or
// relative.
QString ConfigHome();

}  // namespace tekvino
