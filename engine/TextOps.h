#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tekvino {

enum class CaseSensitivity { kSensitive, kIgnoreAscii };

// 1-based position of the first occurrence of needle in text, 0 when it does not occur.
std::size_t Pos(std::string_view needle, std::string_view text,
                CaseSensitivity sensitivity = CaseSensitivity::kSensitive);

// The characters strictly between the 1-based positions a and b of s (b == 0: to the end,
// a <= 1: from the start). When a or b lies beyond the end of s, result is left unchanged:
// callers rely on that.
void CopyBetween(std::string_view s, std::size_t a, std::size_t b, std::string& result);

// Every occurrence of from replaced by to, left to right, without rescanning the replacement.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to,
                       CaseSensitivity sensitivity = CaseSensitivity::kSensitive);

// Blanks and control characters removed from both ends.
std::string_view Trim(std::string_view text);

// Repairs the six Polish letters whose codes differ between ISO-8859-2 and Windows-1250.
std::string Latin2ToWin1250(std::string_view text);

}  // namespace tekvino
