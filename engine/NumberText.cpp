// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include "engine/TextOps.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tekvino {
namespace {

// Removes a leading sign; true when it was a minus.
bool TakeSign(std::string_view& text) {
  // Takes one sign at most; a second one stays in the text for ParseDigits to refuse.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
  }
  return false;
}

// Digits with no sign: the whole text must be taken.
template <typename Number>
std::optional<Number> ParseDigits(std::string_view digits, int base) {
  // std::from_chars accepts a minus for signed types, so without this check "--5" would lose one
  // sign in TakeSign, parse as -5 and be negated to 5.
  if (digits.empty() || digits.front() == '+' || digits.front() == '-') {
    return std::nullopt;
  }
  Number value{};
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // Overflow shows up as an error, trailing text as an early end: "12a" stops at the "a".
  if (error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const bool negative = TakeSign(text);
  if (text.starts_with("0x") || text.starts_with("0X")) {
    const auto bits = ParseDigits<std::uint32_t>(text.substr(2), 16);
    if (!bits) {
      return std::nullopt;
    }
    const auto value = static_cast<std::int32_t>(*bits);
    // Negating the unsigned bits wraps instead of overflowing: "-0x1" gives -1, and "-0x80000000"
    // stays the lowest 32-bit value.
    return negative ? static_cast<std::int32_t>(0U - *bits) : value;
  }
  // 64 bits hold 2147483648, one more than a positive 32-bit value can, so "-2147483648" passes
  // the range check after negation.
  const auto magnitude = ParseDigits<std::int64_t>(text, 10);
  if (!magnitude) {
    return std::nullopt;
  }
  const std::int64_t value = negative ? -*magnitude : *magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<int> ParseDigitsAt(std::string_view text, std::size_t from, std::size_t count) {
  // Checking from first keeps the subtraction from wrapping below zero. A count of 0 also gives
  // nothing, as ParseDigits refuses empty text.
  if (from > text.size() || count > text.size() - from) return std::nullopt;
  return ParseDigits<int>(text.substr(from, count), 10);
}

std::optional<float> ParseDecimal(std::string_view text, char decimalSeparator) {
  const bool negative = TakeSign(text);
  // std::from_chars knows only the dot, so the number is rebuilt in its form without the leading
  // sign: "-2,5e+1" becomes "2.5e1", is read as 25 and returned as -25.
  std::string plain;
  std::size_t at = 0;
  std::size_t mantissaDigits = 0;
  for (; at < text.size() && IsAsciiDigit(text[at]); ++at, ++mantissaDigits) {
    plain += text[at];
  }
  if (at < text.size() && text[at] == decimalSeparator) {
    plain += '.';
    for (++at; at < text.size() && IsAsciiDigit(text[at]); ++at, ++mantissaDigits) {
      plain += text[at];
    }
  }
  // Digits on one side of the separator are enough: ",5" and "5," pass, a lone "," does not.
  if (mantissaDigits == 0) {
    return std::nullopt;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    plain += 'e';
    std::string_view exponent = text.substr(at + 1);
    if (TakeSign(exponent)) {
      plain += '-';
    }
    // Requires at least one digit and nothing else after the exponent's sign, so "3e" and "3e1x"
    // are refused.
    if (!ParseDigits<int>(exponent, 10)) {
      return std::nullopt;
    }
    plain += exponent;
    at = text.size();
  }
  if (at != text.size()) {
    return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The range is checked while the value is still a double, because converting one beyond float's
  // range is undefined; "1e39" stops here.
  if (error != std::errc() || end != plain.data() + plain.size() ||
      std::abs(value) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(negative ? -value : value);
}

std::string FormatDecimal(float value, char decimalSeparator) {
  // Fixed notation writes the largest float with 39 digits, so it fits with its sign.
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string text(buffer, error == std::errc() ? end : buffer);
  for (char& c : text) {
    if (c == '.') {
      c = decimalSeparator;
    }
  }
  return text;
}

}  // namespace tekvino
