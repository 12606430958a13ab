// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tekvino {

enum class CaseSensitivity { kSensitive, kIgnoreAscii };

// The blanks between XML's names, attributes and words: space, tab, CR and LF.
inline constexpr std::string_view kXmlBlanks = " \t\r\n";

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Index of the first occurrence of needle in text; empty when it does not occur. An empty
// needle occurs at 0, as with std::string_view::find.
std::optional<std::size_t> Find(std::string_view text, std::string_view needle,
                                CaseSensitivity sensitivity = CaseSensitivity::kSensitive);

// The characters of text from index `from` up to, not including, the character at index
// `before` (to the end of text without one); empty when `before` comes first. Nothing when
// `from` lies beyond the end of text or `before` is not the index of one of its characters:
// callers then keep what they had.
std::optional<std::string_view> Between(std::string_view text, std::size_t from,
                                        std::optional<std::size_t> before);

// Every occurrence of from replaced by to, left to right, without rescanning the replacement.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to,
                       CaseSensitivity sensitivity = CaseSensitivity::kSensitive);

// Every control character (below the blank: tabs and line breaks too, and DEL) becomes a
// blank, and every byte Windows-1250 leaves without a character a "?".
void BlankControlCharacters(std::string& text);

// Blanks and control characters removed from both ends.
std::string_view Trim(std::string_view text);

// Repairs the six Polish letters whose codes differ between ISO-8859-2 and Windows-1250; the
// controls ISO-8859-2 holds from 0x80 to 0x9F become blanks.
std::string Latin2ToWin1250(std::string_view text);

}  // namespace tekvino
