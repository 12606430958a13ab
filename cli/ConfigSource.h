// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "engine/ConfigFile.h"
#include "engine/IniFile.h"

namespace tekvino::cli {

// The file named by --config, or the program's own config.ini where its layout keeps it
// (beside the executable in a portable copy). Empty (with a message on stderr naming the file
// and why) when the file is missing or cannot be read.
std::optional<IniFile> ReadConfigFrom(const std::optional<std::string>& path);

// The configuration named by --config, or the program's own config.ini where its layout
// keeps it (beside the executable in a portable copy). Empty (with a message on stderr naming
// the file and why) when the file is missing or cannot be read.
std::optional<LoadedConfig> LoadConfigFrom(const std::optional<std::string>& path,
                                           char decimalSeparator);

}  // namespace tekvino::cli
