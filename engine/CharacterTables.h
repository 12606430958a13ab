// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tekvino {

// The size of PCRE2's character tables: lower case, case flip, the class bitmaps of \d \s \w
// [:alpha:] and the rest, and the type of each byte.
inline constexpr std::size_t kCharacterTablesSize = 1088;
using CharacterTables = std::array<std::uint8_t, kCharacterTablesSize>;

// Tables in PCRE2's layout, built here rather than by pcre2_maketables, which reads the
// process's locale (a Qt program sets the user's). Without Polish letters only A to Z and a to z
// are letters, as in PCRE2's own C-locale tables. With them, every letter of Windows-1250
// (ą Ą ś Ś ż Ż, and č Č, ö Ö...) is a letter and a word character and folds case as A and a do.
CharacterTables BuildCharacterTables(bool polishLetters);

// The tables with Polish letters, built once and kept for the life of the process, as
// compiled patterns refer to them.
const std::uint8_t* PolishLetterTables();

}  // namespace tekvino
