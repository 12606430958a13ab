// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tekvino::cli {

// One full update cycle with the program's own driver and downloader; prints the queued
// alerts in the order the bar would show them.
int RunCycle(const std::vector<std::string>& words);

}  // namespace tekvino::cli
