// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tekvino {

// A pattern that matches exactly the text (Windows-1250), with case folded as every pattern
// folds it: each character that means something to PCRE2 stands escaped.
std::string LiteralPattern(std::string_view text);

}  // namespace tekvino
