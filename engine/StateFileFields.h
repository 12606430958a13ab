// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

namespace tekvino {

// The fields of the state file's lines, both ways: text fields, time fields, and the tabs
// between them.

inline constexpr char kFieldEscape = '\\';
inline constexpr std::size_t kTimeFieldLength = 19;  // "YYYY-MM-DD HH:MM:SS"

// A byte that stands in a field as it is, in Windows-1250 and in UTF-8 alike.
inline bool IsPlainFieldByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= 0x20 && code < 0x80 && byte != kFieldEscape;
}

// Appends the Windows-1250 text as UTF-8, a byte below the blank or a backslash as a
// backslash and two hexadecimal digits.
void AppendField(std::string& out, std::string_view win1250);
void AppendTimeField(std::string& out, DateTime value);

// A field as the program holds it; empty when it is no UTF-8 or its escapes are broken.
struct FieldReading {
  std::string text;
  bool ok = true;
};

FieldReading ReadField(std::string_view utf8);
std::optional<DateTime> ReadTimeField(std::string_view text);
// The tab-separated fields of a line, exactly count of them.
std::optional<std::vector<std::string_view>> SplitFields(std::string_view line, std::size_t count);

}  // namespace tekvino
