// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "engine/IniFile.h"

namespace tekvino {

// Reads the file at path again, lets change write into it and saves it, so that whatever else
// the user wrote into it by hand stays. A file that is there but cannot be read is left alone:
// the change alone would take the place of everything it holds. The folder is made first
// where it is missing (an installed copy keeps config.ini in a folder of its own that the
// first save creates). Returns, for the user, why nothing was saved.
std::optional<QString> UpdateIniFile(const QString& path,
                                     const std::function<void(IniFile&)>& change);

}  // namespace tekvino
