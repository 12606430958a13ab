// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace tekvino {

// stem + extension in the user's runtime folder ($XDG_RUNTIME_DIR when it is absolute). In the
// temp folder, which every user shares, the name carries the user's id after the stem, so that
// users do not get in each other's way.
std::filesystem::path PerUserFile(std::string_view stem, std::string_view extension = {});

}  // namespace tekvino
