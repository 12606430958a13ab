// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/WideText.h"

#include <cstddef>
#include <cstdint>

#include "engine/TextOps.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

// Recognises a UTF-16 or UTF-32 body and recodes it to Windows-1250 one character at a time.
// EncodingOf settles the unit size, the byte order and the mark to skip; the conversion then reads
// whole units through UnitAt and joins surrogate pairs. When no wide encoding is recognised the
// result is none rather than an empty text, so a caller can tell the two apart.
struct WideEncoding {
  std::size_t unit;  // 2 or 4 bytes
  bool bigEndian;
  std::size_t mark;  // bytes of the byte-order mark to skip
};

constexpr char32_t kReplacement = U'\uFFFD';

bool Starts(std::string_view body, std::string_view bytes) { return body.starts_with(bytes); }

// Byte by byte: a zero where an ASCII character would stand, and not where it does.
bool Zeros(std::string_view body, std::string_view pattern) {
  if (body.size() < pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if ((body[i] == '\0') != (pattern[i] == '0')) return false;
  }
  return true;
}

std::optional<WideEncoding> EncodingOf(std::string_view body, std::string_view charset) {
  using namespace std::string_view_literals;
  // The four-byte marks are tried first, because the little-endian UTF-32 mark begins with the
  // UTF-16 one, FF FE. The sv suffix keeps the zero bytes in the literals, which would otherwise
  // end at the first of them.
  if (Starts(body, "\0\0\xFE\xFF"sv)) return WideEncoding{4, true, 4};
  if (Starts(body, "\xFF\xFE\0\0"sv)) return WideEncoding{4, false, 4};
  if (Starts(body, "\xFE\xFF"sv)) return WideEncoding{2, true, 2};
  if (Starts(body, "\xFF\xFE"sv)) return WideEncoding{2, false, 2};
  // Without a mark the first four bytes decide. "<?" in little-endian UTF-16 is 3C 00 3F 00, which
  // fits "x0x0"; in UTF-32 the "<" alone fills all four.
  if (Zeros(body, "000x")) return WideEncoding{4, true, 0};
  if (Zeros(body, "x000")) return WideEncoding{4, false, 0};
  if (Zeros(body, "0x0x")) return WideEncoding{2, true, 0};
  if (Zeros(body, "x0x0")) return WideEncoding{2, false, 0};
  // A server that names a wide charset for a body that opens its markup in single bytes is
  // mistaken: the body says what it is.
  const std::size_t first = body.find_first_not_of(kXmlBlanks);
  if (first != std::string_view::npos && body[first] == '<') return std::nullopt;
  const std::string named = LowerAscii(Trim(charset));
  if (named == "utf-16le") return WideEncoding{2, false, 0};
  // A name that leaves the byte order open is read as big endian.
  if (named == "utf-16be" || named == "utf-16") return WideEncoding{2, true, 0};
  if (named == "utf-32le") return WideEncoding{4, false, 0};
  if (named == "utf-32be" || named == "utf-32") return WideEncoding{4, true, 0};
  return std::nullopt;
}

std::uint32_t UnitAt(std::string_view body, std::size_t at, const WideEncoding& encoding) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < encoding.unit; ++i) {
    // The most significant byte is taken first in either order, so 3C 00 in little endian gives
    // 0x003C. A whole unit must be there from `at` on; the caller's `end` sees to that.
    const std::size_t byte = encoding.bigEndian ? at + i : at + encoding.unit - 1 - i;
    value = (value << 8) | static_cast<unsigned char>(body[byte]);
  }
  return value;
}

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<std::string> WideTextToWin1250(std::string_view body, std::string_view charset) {
  const std::optional<WideEncoding> encoding = EncodingOf(body, charset);
  if (!encoding) return std::nullopt;
  std::string text;
  text.reserve(body.size() / encoding->unit);
  // A last unit cut short is dropped.
  const std::size_t end = body.size() - body.size() % encoding->unit;
  // The mark is as long as one unit or absent, so `at` stays on unit boundaries.
  for (std::size_t at = encoding->mark; at < end; at += encoding->unit) {
    std::uint32_t value = UnitAt(body, at, *encoding);
    if (encoding->unit == 2 && IsHighSurrogate(value)) {
      const std::size_t next = at + 2;
      if (next < end && IsLowSurrogate(UnitAt(body, next, *encoding))) {
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        // Moving `at` to the low half lets the loop step past it.
        value = 0x10000 + ((value - 0xD800) << 10) + (UnitAt(body, next, *encoding) - 0xDC00);
        at = next;
      } else {
        // Only the high half is used up; the unit after it is read on its own in the next round.
        value = kReplacement;
      }
    } else if (IsLowSurrogate(value) || value > 0x10FFFF) {
      value = kReplacement;
    }
    text += Win1250FromCodePoint(static_cast<char32_t>(value));
  }
  return text;
}

}  // namespace tekvino
