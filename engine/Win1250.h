// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tekvino {

// Text inside the engine is Windows-1250 bytes. These helpers convert at the edges and
// fold case the way the rest of the program expects.

struct Utf8Conversion {
  // Windows-1250; characters the code page lacks become "?", and C1 controls blanks, but for
  // the five that stand for the bytes without a character, so every byte survives a round trip
  std::string text;
  bool valid = true;  // false when the input was not well-formed UTF-8 (text is then empty)
};

bool IsValidUtf8(std::string_view bytes);
// The byte of one character; "?" for a character the code page lacks.
char Win1250FromCodePoint(char32_t value);
Utf8Conversion Utf8ToWin1250(std::string_view utf8);
std::string Win1250ToUtf8(std::string_view win1250);

// Whether byte stands for a character; 0x81, 0x83, 0x88, 0x90 and 0x98 do not.
bool HasWin1250Character(char byte);

// The Unicode code points of bytes 0x80..0xFF; bytes the code page leaves undefined map to
// the C1 control of the same value. Qt widgets convert through this table.
const std::array<char16_t, 128>& Win1250UpperHalf();

// The locale's casing: ASCII letters and the code page's own letters (Ą, Ś, Ż, ...).
std::string UpperWin1250(std::string_view text);
std::string LowerWin1250(std::string_view text);
// Only the letters a to z and A to Z.
char UpperAscii(char c);
char LowerAscii(char c);
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);
// Texts compared with only the letters a to z and A to Z folded. Compare orders them as
// though a to z were A to Z, every other byte by its value: negative, zero or positive.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);
int CompareIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace tekvino
