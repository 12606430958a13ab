// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CharacterTables.h"

#include <string>

#include "engine/Win1250.h"

namespace tekvino {
namespace {

// Where each part begins, and the bits of the byte types, as pcre2_internal.h lays them out.
constexpr std::size_t kLowerCase = 0;
// The four parts lie end to end: 256 lower-case bytes, 256 flipped ones, ten bitmaps of 32 bytes
// from 512 to 831, and 256 type bytes up to 1087.
constexpr std::size_t kCaseFlip = 256;
constexpr std::size_t kClassBits = 512;
constexpr std::size_t kByteTypes = 832;

// Offsets within the class bitmaps, counted from kClassBits; 32 bytes hold one bit for each of the
// 256 byte values.
constexpr std::size_t kSpaceBits = 0;
constexpr std::size_t kHexDigitBits = 32;
constexpr std::size_t kDigitBits = 64;
constexpr std::size_t kUpperBits = 96;
constexpr std::size_t kLowerBits = 128;
constexpr std::size_t kWordBits = 160;
constexpr std::size_t kGraphBits = 192;
constexpr std::size_t kPrintBits = 224;
constexpr std::size_t kPunctuationBits = 256;
constexpr std::size_t kControlBits = 288;

constexpr std::uint8_t kSpaceType = 0x01;
constexpr std::uint8_t kLetterType = 0x02;
constexpr std::uint8_t kLowerLetterType = 0x04;
constexpr std::uint8_t kDigitType = 0x08;
constexpr std::uint8_t kWordType = 0x10;

// What the C library's <ctype.h> says in the C locale, byte by byte, widened by the code
// page's own letters when asked.
struct ByteKind {
  char lower;
  char upper;
  bool isUpper;
  bool isLower;
  bool isDigit;
  bool isSpace;
  bool isHexDigit;
  bool isPrintable;
  bool isPunctuation;
};

// Finds letters by trying both case conversions: a byte that lowering changes is upper case, one
// that raising changes is lower case, and one that neither changes is no letter. The conversions
// work on strings, hence the string of one byte.
ByteKind KindOf(unsigned char byte, bool polishLetters) {
  const std::string single(1, static_cast<char>(byte));
  const std::string lower = polishLetters ? LowerWin1250(single) : LowerAscii(single);
  const std::string upper = polishLetters ? UpperWin1250(single) : UpperAscii(single);
  ByteKind kind{};
  kind.lower = lower[0];
  kind.upper = upper[0];
  kind.isUpper = lower[0] != single[0];
  kind.isLower = upper[0] != single[0];
  const bool letter = kind.isUpper || kind.isLower;
  kind.isDigit = byte >= '0' && byte <= '9';
  // Tab to carriage return is the run 9 to 13, which takes in line feed, vertical tab and form
  // feed.
  kind.isSpace = byte == ' ' || (byte >= '\t' && byte <= '\r');
  kind.isHexDigit = kind.isDigit || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
  // Above ASCII only letters are printable, and only with Polish letters on; punctuation stays
  // within ASCII.
  kind.isPrintable = (byte >= 0x20 && byte < 0x7F) || (polishLetters && letter);
  kind.isPunctuation = byte > 0x20 && byte < 0x7F && !letter && !kind.isDigit;
  return kind;
}

}  // namespace

CharacterTables BuildCharacterTables(bool polishLetters) {
  // Must start zeroed, since setBit only ever adds bits.
  CharacterTables tables{};
  for (std::size_t index = 0; index < 256; ++index) {
    const auto byte = static_cast<unsigned char>(index);
    const ByteKind kind = KindOf(byte, polishLetters);
    const bool letter = kind.isUpper || kind.isLower;
    tables[kLowerCase + index] = static_cast<std::uint8_t>(kind.lower);
    // Flips both ways: 'a' gives 'A' and 'A' gives 'a', while a byte without case, such as '7',
    // gives itself.
    tables[kCaseFlip + index] = static_cast<std::uint8_t>(kind.isLower ? kind.upper : kind.lower);

    // Eight byte values share a table byte, the lowest in the lowest bit. 'A' is 65, so its
    // upper-case bit is bit 1 of byte 8 in that bitmap, at 512 + 96 + 8 = 616.
    const auto setBit = [&tables, index](std::size_t bitmap, bool on) {
      if (on)
        tables[kClassBits + bitmap + index / 8] |= static_cast<std::uint8_t>(1U << (index % 8));
    };
    setBit(kDigitBits, kind.isDigit);
    setBit(kUpperBits, kind.isUpper);
    setBit(kLowerBits, kind.isLower);
    // The test for kWordType below is the same; change both together, or the bitmap and the byte
    // type disagree on what a word character is.
    setBit(kWordBits, letter || kind.isDigit || byte == '_');
    setBit(kSpaceBits, kind.isSpace);
    setBit(kHexDigitBits, kind.isHexDigit);
    setBit(kGraphBits, kind.isPrintable && byte != ' ');
    setBit(kPrintBits, kind.isPrintable);
    setBit(kPunctuationBits, kind.isPunctuation);
    setBit(kControlBits, byte < 0x20 || byte == 0x7F);

    std::uint8_t type = 0;
    if (kind.isSpace) type |= kSpaceType;
    if (letter) type |= kLetterType;
    if (kind.isLower) type |= kLowerLetterType;
    if (kind.isDigit) type |= kDigitType;
    if (letter || kind.isDigit || byte == '_') type |= kWordType;
    // The bits add up: 'a' is letter, lower case and word, 0x16; '7' is digit and word, 0x18; '_'
    // is word alone, 0x10.
    tables[kByteTypes + index] = type;
  }
  return tables;
}

const std::uint8_t* PolishLetterTables() {
  // A local static is initialised once even when several threads come first together, and the
  // pointer stays valid because the array is never rebuilt.
  static const CharacterTables tables = BuildCharacterTables(true);
  return tables.data();
}

}  // namespace tekvino
