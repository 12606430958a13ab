// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LiteralPattern.h"

namespace tekvino {

std::string LiteralPattern(std::string_view text) {
  constexpr std::string_view kSpecial = "\\^$.|?*+()[]{}#";
  std::string pattern;
  // Twice the length covers the worst case, every byte escaped; "a.b" becomes "a\.b", four bytes
  // of the six reserved.
  pattern.reserve(text.size() * 2);
  for (const char byte : text) {
    if (kSpecial.find(byte) != std::string_view::npos) pattern += '\\';
    pattern += byte;
  }
  return pattern;
}

}  // namespace tekvino
