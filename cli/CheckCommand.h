// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tekvino::cli {

// tekvino-cli check [--config FILE]: one line per problem, "[SECTION] KEY: WHAT"; exit 0 when
// nothing would fail, 2 when something would (or the file cannot be read).
int RunCheck(const std::vector<std::string>& words);

}  // namespace tekvino::cli
