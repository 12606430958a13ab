// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PolishCollation.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tekvino {
namespace {

// Where a byte sorts: primary decides first; secondary (the accent of a foreign letter)
// only between texts that are equal by primary weight.
struct Weight {
  std::uint16_t primary = 0;
  std::uint8_t secondary = 0;
};

constexpr std::uint16_t kDigitsStart = 0x100;
constexpr std::uint16_t kLettersStart = 0x200;

// The alphabet in order, each letter with the bytes that spell it in both cases.
struct Letter {
  unsigned char lower;
  unsigned char upper;
};

constexpr Letter kAlphabet[] = {
    {'a', 'A'},   {0xB9, 0xA5}, {'b', 'B'}, {'c', 'C'}, {0xE6, 0xC6}, {'d', 'D'},   {'e', 'E'},
    {0xEA, 0xCA}, {'f', 'F'},   {'g', 'G'}, {'h', 'H'}, {'i', 'I'},   {'j', 'J'},   {'k', 'K'},
    {'l', 'L'},   {0xB3, 0xA3}, {'m', 'M'}, {'n', 'N'}, {0xF1, 0xD1}, {'o', 'O'},   {0xF3, 0xD3},
    {'p', 'P'},   {'q', 'Q'},   {'r', 'R'}, {'s', 'S'}, {0x9C, 0x8C}, {'t', 'T'},   {'u', 'U'},
    {'v', 'V'},   {'w', 'W'},   {'x', 'X'}, {'y', 'Y'}, {'z', 'Z'},   {0x9F, 0x8F}, {0xBF, 0xAF},
};

// The code page's other letters: both cases and the base letter they sort with. ß has
// no capital here.
struct ForeignLetter {
  unsigned char upper;
  unsigned char lower;
  char base;
};

constexpr ForeignLetter kForeignLetters[] = {
    {0x8A, 0x9A, 's'}, {0x8D, 0x9D, 't'}, {0x8E, 0x9E, 'z'}, {0xAA, 0xBA, 's'}, {0xBC, 0xBE, 'l'},
    {0xC0, 0xE0, 'r'}, {0xC1, 0xE1, 'a'}, {0xC2, 0xE2, 'a'}, {0xC3, 0xE3, 'a'}, {0xC4, 0xE4, 'a'},
    {0xC5, 0xE5, 'l'}, {0xC7, 0xE7, 'c'}, {0xC8, 0xE8, 'c'}, {0xC9, 0xE9, 'e'}, {0xCB, 0xEB, 'e'},
    {0xCC, 0xEC, 'e'}, {0xCD, 0xED, 'i'}, {0xCE, 0xEE, 'i'}, {0xCF, 0xEF, 'd'}, {0xD0, 0xF0, 'd'},
    {0xD2, 0xF2, 'n'}, {0xD4, 0xF4, 'o'}, {0xD5, 0xF5, 'o'}, {0xD6, 0xF6, 'o'}, {0xD8, 0xF8, 'r'},
    {0xD9, 0xF9, 'u'}, {0xDA, 0xFA, 'u'}, {0xDB, 0xFB, 'u'}, {0xDC, 0xFC, 'u'}, {0xDD, 0xFD, 'y'},
    {0xDE, 0xFE, 't'}, {0xDF, 0xDF, 's'},
};

constexpr std::array<Weight, 256> BuildWeights() {
  std::array<Weight, 256> weights{};
  for (int byte = 0; byte < 256; ++byte) {
    weights[byte].primary = static_cast<std::uint16_t>(byte);
  }
  for (int digit = 0; digit < 10; ++digit) {
    weights['0' + digit].primary = static_cast<std::uint16_t>(kDigitsStart + digit);
  }
  std::uint16_t rank = kLettersStart;
  for (const Letter& letter : kAlphabet) {
    weights[letter.lower].primary = rank;
    weights[letter.upper].primary = rank;
    ++rank;
  }
  for (const ForeignLetter& letter : kForeignLetters) {
    const std::uint16_t base = weights[static_cast<unsigned char>(letter.base)].primary;
    // Any value that tells the accents apart and is the same for both cases will do.
    weights[letter.upper] = {base, letter.lower};
    weights[letter.lower] = {base, letter.lower};
  }
  return weights;
}

constexpr std::array<Weight, 256> kWeights = BuildWeights();

const Weight& WeightOf(char c) { return kWeights[static_cast<unsigned char>(c)]; }

template <typename Key>
int CompareBy(std::string_view a, std::string_view b, Key key) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto left = key(WeightOf(a[i]));
    const auto right = key(WeightOf(b[i]));
    if (left != right) {
      return left < right ? -1 : 1;
    }
  }
  if (a.size() != b.size()) {
    return a.size() < b.size() ? -1 : 1;
  }
  return 0;
}

}  // namespace

int ComparePolish(std::string_view a, std::string_view b) {
  if (const int primary = CompareBy(a, b, [](const Weight& w) { return w.primary; });
      primary != 0) {
    return primary;
  }
  return CompareBy(a, b, [](const Weight& w) { return w.secondary; });
}

}  // namespace tekvino
