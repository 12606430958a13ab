// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Win1250Text.h"

#include "engine/Win1250.h"

namespace tekvino {

// Converts through the engine's own functions, keeping only the text of Utf8ToWin1250's result.
std::string Win1250(std::string_view utf8) { return Utf8ToWin1250(utf8).text; }

std::string Utf8(std::string_view win1250) { return Win1250ToUtf8(win1250); }

}  // namespace tekvino
