// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace tekvino {

// The program's own command line, read before anything else starts: --help and --version
// print and end the program with 0; anything else prints the usage on stderr and ends it
// with 1. Empty when the program is to start.
std::optional<int> AnswerCommandLine(int argc, const char* const argv[]);

}  // namespace tekvino
