// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StateFileFields.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "engine/NumberText.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

// Writes and reads the parts of a state file line: text fields, time fields and the tabs between
// them. AppendField escapes control bytes and the backslash and then converts to UTF-8; ReadField
// goes the other way round, converting first and unescaping after. A tab or line break inside a
// value therefore never looks like one that frames the line, and SplitFields can cut at each tab
// it meets. The readers report broken input through their results and leave the choice of fault to
// the caller.
std::optional<int> HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return std::nullopt;
}

}  // namespace

void AppendField(std::string& out, std::string_view win1250) {
  if (std::ranges::all_of(win1250, IsPlainFieldByte)) {
    out += win1250;
    return;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(win1250.size() + 8);
  for (const char byte : win1250) {
    const auto code = static_cast<unsigned char>(byte);
    // Escaping before the conversion works because the backslash and the digits are ASCII, which
    // UTF-8 leaves alone: a tab (0x09) goes out as \09.
    if (code < 0x20 || byte == kFieldEscape) {
      escaped += kFieldEscape;
      escaped += kHex[code >> 4];
      escaped += kHex[code & 0x0F];
    } else {
      escaped += byte;
    }
  }
  out += Win1250ToUtf8(escaped);
}

void AppendTimeField(std::string& out, DateTime value) {
  const DateTimeFields fields = DecodeDateTime(value);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", fields.year, fields.month,
                fields.day, fields.hour, fields.minute, fields.second);
  out += text;
}

FieldReading ReadField(std::string_view utf8) {
  if (std::ranges::all_of(utf8, IsPlainFieldByte)) return {std::string(utf8)};
  const Utf8Conversion converted = Utf8ToWin1250(utf8);
  if (!converted.valid) return {{}, false};
  std::string text;
  text.reserve(converted.text.size());
  const std::string& from = converted.text;
  for (std::size_t at = 0; at < from.size(); ++at) {
    // AppendField never leaves such a byte bare, so a bare one means the field was not written by
    // it.
    if (static_cast<unsigned char>(from[at]) < 0x20) return {{}, false};
    if (from[at] != kFieldEscape) {
      text += from[at];
      continue;
    }
    // A backslash needs two digits after it: "\0" at the end leaves only two bytes and is refused
    // before from[at + 2] is read.
    if (from.size() - at < 3) return {{}, false};
    const std::optional<int> high = HexDigit(from[at + 1]);
    const std::optional<int> low = HexDigit(from[at + 2]);
    if (!high || !low) return {{}, false};
    text += static_cast<char>(*high * 16 + *low);
    at += 2;
  }
  return {std::move(text)};
}

std::optional<DateTime> ReadTimeField(std::string_view text) {
  // The length is compared first, so the fixed indexes after it stay inside the text.
  if (text.size() != kTimeFieldLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
      text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  // Offset and length of each number: in "2024-05-17 08:30:00" the pair {5, 2} picks "05".
  constexpr std::array<std::pair<std::size_t, std::size_t>, 6> kParts = {
      {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}}};
  std::array<int, 6> values{};
  for (std::size_t part = 0; part < kParts.size(); ++part) {
    const std::optional<int> value = ParseDigitsAt(text, kParts[part].first, kParts[part].second);
    if (!value) return std::nullopt;
    values[part] = *value;
  }
  return EncodeDateTime({values[0], values[1], values[2], values[3], values[4], values[5]});
}

// The views point into the caller's line and last only as long as its buffer. Empty fields count:
// "a\t\tb" gives three, and an empty line gives one.
std::optional<std::vector<std::string_view>> SplitFields(std::string_view line, std::size_t count) {
  std::vector<std::string_view> fields;
  fields.reserve(count);
  while (true) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  if (fields.size() != count) return std::nullopt;
  return fields;
}

}  // namespace tekvino
