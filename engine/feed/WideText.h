// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tekvino {

// A body in UTF-16 or UTF-32, little or big endian, brought into Windows-1250: known by its
// byte-order mark, else by how its first character "<" is spelt (an XML declaration or the
// root element), else by the charset its server named, unless the body opens with a "<" of
// its own (a server's mistake). A character the code page lacks becomes "?", a broken
// surrogate pair or a value beyond Unicode too. None when the body is in none of them.
std::optional<std::string> WideTextToWin1250(std::string_view body, std::string_view charset);

}  // namespace tekvino
