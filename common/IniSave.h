#pragma once

#include <QString>
#include <optional>

#include "engine/IniFile.h"

namespace tekvino {

// Saves ini at path, making its folder first where it is missing: an installed copy keeps
// config.ini in a folder of its own that the first save creates. A folder that cannot be made
// is reported as the file's failure.
std::optional<IniSaveError> SaveIniCreatingFolder(const IniFile& ini, const QString& path);

}  // namespace tekvino
