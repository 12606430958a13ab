// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tekvino {

// The engine's Windows-1250 text of a UTF-8 literal, and back: how tests write Polish text
// the engine holds. Qt-free, so the engine's own tests use it too.
std::string Win1250(std::string_view utf8);
std::string Utf8(std::string_view win1250);

}  // namespace tekvino
