// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Win1250.h"

#include <algorithm>
#include <cstdint>

namespace tekvino {
namespace {

// Converts text between Windows-1250 and UTF-8 and changes or ignores the case of its letters, all
// through tables worked out at compile time. This table gives the code point of each byte from
// 0x80 up; Win1250ToUtf8 reads it directly, and ReverseUpperHalf turns it round for the way back.
// A byte without a character holds the control code of its own number, such as 0x81, and
// HasWin1250Character tells such bytes by their values below 0xA0. The case functions share
// MapBytes and differ only in whether their map covers ASCII letters or the code page's other
// letters too.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The two bytes of one letter. A single list serves both directions, so upper and lower mapping
// cannot drift apart.
struct CasePair {
  unsigned char upper;
  unsigned char lower;
};

// The code page's own letters outside ASCII; × (D7) and ÷ (F7) sit among them but are no
// letters, and ß (DF) has no capital here.
constexpr CasePair kUpperHalfPairs[] = {
    {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA3, 0xB3},
    {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE}, {0xC0, 0xE0}, {0xC1, 0xE1},
    {0xC2, 0xE2}, {0xC3, 0xE3}, {0xC4, 0xE4}, {0xC5, 0xE5}, {0xC6, 0xE6}, {0xC7, 0xE7},
    {0xC8, 0xE8}, {0xC9, 0xE9}, {0xCA, 0xEA}, {0xCB, 0xEB}, {0xCC, 0xEC}, {0xCD, 0xED},
    {0xCE, 0xEE}, {0xCF, 0xEF}, {0xD0, 0xF0}, {0xD1, 0xF1}, {0xD2, 0xF2}, {0xD3, 0xF3},
    {0xD4, 0xF4}, {0xD5, 0xF5}, {0xD6, 0xF6}, {0xD8, 0xF8}, {0xD9, 0xF9}, {0xDA, 0xFA},
    {0xDB, 0xFB}, {0xDC, 0xFC}, {0xDD, 0xFD}, {0xDE, 0xFE},
};

using ByteMap = std::array<unsigned char, 256>;

constexpr ByteMap AsciiCaseMap(bool toUpper) {
  ByteMap map{};
  for (int byte = 0; byte < 256; ++byte) {
    // Every byte starts out mapped to itself, so digits, signs and letters without a pair pass
    // through unchanged.
    map[byte] = static_cast<unsigned char>(byte);
  }
  for (int letter = 0; letter < 26; ++letter) {
    if (toUpper) {
      map['a' + letter] = static_cast<unsigned char>('A' + letter);
    } else {
      map['A' + letter] = static_cast<unsigned char>('a' + letter);
    }
  }
  return map;
}

// Adds the code page's pairs to the ASCII map: towards upper case 0xB9 (ą) becomes 0xA5 (Ą),
// towards lower case the other way round.
constexpr ByteMap LocaleCaseMap(bool toUpper) {
  ByteMap map = AsciiCaseMap(toUpper);
  for (const CasePair& pair : kUpperHalfPairs) {
    if (toUpper) {
      map[pair.lower] = pair.upper;
    } else {
      map[pair.upper] = pair.lower;
    }
  }
  return map;
}

constexpr ByteMap kAsciiUpper = AsciiCaseMap(true);
constexpr ByteMap kAsciiLower = AsciiCaseMap(false);
constexpr ByteMap kLocaleUpper = LocaleCaseMap(true);
constexpr ByteMap kLocaleLower = LocaleCaseMap(false);

// One byte is replaced by one byte, so the length and all indexes into the text stay valid. The
// cast to unsigned keeps bytes from 0x80 up from becoming negative indexes.
std::string MapBytes(std::string_view text, const ByteMap& map) {
  std::string result(text);
  for (char& byte : result) {
    byte = static_cast<char>(map[static_cast<unsigned char>(byte)]);
  }
  return result;
}

// One decoded UTF-8 sequence: its code point and length, or length 0 when the bytes at this
// place are not well-formed (overlong forms, surrogates, beyond U+10FFFF, cut short).
struct CodePoint {
  char32_t value = 0;
  // Callers must test for 0 before they step on by the length, or their loops would stand still.
  std::size_t length = 0;
};

// Needs at to be below the size. For C4 85 the lead gives 4 and the next byte adds its low six
// bits: 4 * 64 + 5 = 0x105, which is ą.
CodePoint DecodeAt(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) {
    return {lead, 1};
  }
  std::size_t length = 0;
  char32_t value = 0;
  // The smallest value that needs this many bytes. C0 AF decodes to 0x2F, below 0x80, and is
  // refused as overlong.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    minimum = 0x10000;
  } else {
    // A continuation byte (0x80 to 0xBF) or one from 0xF8 up cannot start a sequence.
    return {};
  }
  // Checked before the loop reads the following bytes, so a sequence cut off by the end of the
  // text is refused rather than read past it.
  if (bytes.size() - at < length) {
    return {};
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) {
      return {};
    }
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {};
  }
  return {value, length};
}

// Has no four-byte form, so value must stay below 0x10000; the values of kUpperHalf do. The euro
// sign, 0x20AC, comes out as E2 82 AC.
void AppendUtf8(char32_t value, std::string& out) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

// Bytes by code point, for the code points the upper half holds (all below U+2200);
// 0 where it holds none.
constexpr char32_t kHighestMapped = 0x2122;

// The array reaches just to kHighestMapped, which must be no less than the largest value in
// kUpperHalf. Zero can mark an empty place because the bytes stored start at 0x80.
constexpr std::array<unsigned char, kHighestMapped + 1> ReverseUpperHalf() {
  std::array<unsigned char, kHighestMapped + 1> reverse{};
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    reverse[kUpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
  }
  return reverse;
}

constexpr auto kReverseUpperHalf = ReverseUpperHalf();

}  // namespace

char Win1250FromCodePoint(char32_t value) {
  if (value < 0x80) {
    return static_cast<char>(value);
  }
  // The bound is tested before the table is indexed. U+0105 gives 0xB9, and U+0081 gives the byte
  // 0x81 back.
  if (value <= kHighestMapped && kReverseUpperHalf[value] != 0) {
    return static_cast<char>(kReverseUpperHalf[value]);
  }
  // The C1 controls other than those the bytes without a character stand for.
  return value < 0xA0 ? ' ' : '?';
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const CodePoint point = DecodeAt(bytes, at);
    if (point.length == 0) {
      return false;
    }
    at += point.length;
  }
  return true;
}

// One malformed sequence discards the whole text and clears valid. A well-formed character that
// Windows-1250 lacks does not: it becomes "?" or a blank and the conversion goes on. Each code
// point yields one byte, so the space reserved is always enough.
Utf8Conversion Utf8ToWin1250(std::string_view utf8) {
  Utf8Conversion conversion;
  conversion.text.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const CodePoint point = DecodeAt(utf8, at);
    if (point.length == 0) {
      return {.text = {}, .valid = false};
    }
    conversion.text += Win1250FromCodePoint(point.value);
    at += point.length;
  }
  return conversion;
}

// Cannot fail, since the table has a value for every byte from 0x80 up. The space reserved is a
// guess: some characters take three bytes.
std::string Win1250ToUtf8(std::string_view win1250) {
  std::string out;
  out.reserve(win1250.size() * 2);
  for (const char byte : win1250) {
    const auto code = static_cast<unsigned char>(byte);
    AppendUtf8(code < 0x80 ? code : kUpperHalf[code - 0x80], out);
  }
  return out;
}

bool HasWin1250Character(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x80 || code >= 0xA0 || kUpperHalf[code - 0x80] >= 0xA0;
}

const std::array<char16_t, 128>& Win1250UpperHalf() { return kUpperHalf; }

std::string UpperWin1250(std::string_view text) { return MapBytes(text, kLocaleUpper); }
std::string LowerWin1250(std::string_view text) { return MapBytes(text, kLocaleLower); }
char UpperAscii(char c) { return static_cast<char>(kAsciiUpper[static_cast<unsigned char>(c)]); }
char LowerAscii(char c) { return static_cast<char>(kAsciiLower[static_cast<unsigned char>(c)]); }
std::string UpperAscii(std::string_view text) { return MapBytes(text, kAsciiUpper); }
std::string LowerAscii(std::string_view text) { return MapBytes(text, kAsciiLower); }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return CompareIgnoringAsciiCase(a, b) == 0;
}

// Returns -1, 0 or 1. Letters are compared in upper case and bytes as unsigned, so those from 0x80
// up sort after ASCII, by code and not by alphabet.
int CompareIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto folded = [](char c) { return static_cast<unsigned char>(UpperAscii(c)); };
  // Stops at the first difference or at the end of the shorter text, whichever comes first. The
  // two end checks must precede the last line, which reads through both iterators: "abc" against
  // "ABCD" runs out on the left and gives -1.
  const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                           [&](char x, char y) { return folded(x) == folded(y); });
  if (left == a.end()) return right == b.end() ? 0 : -1;
  if (right == b.end()) return 1;
  return folded(*left) < folded(*right) ? -1 : 1;
}

}  // namespace tekvino
