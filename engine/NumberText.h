// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tekvino {

// An integer as config.ini holds it: an optional sign, then decimal digits or "0x"/"0X" and
// hexadecimal digits, nothing else. Decimal values must fit 32 bits; hexadecimal ones may
// use all 32 bits and wrap ("0xFFFFFFFF" is -1). Empty when the text is not such a number.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The number the `count` decimal digits at text[from] spell, as in dates and zone offsets;
// empty when the text ends first or one of them is not a digit.
std::optional<int> ParseDigitsAt(std::string_view text, std::size_t from, std::size_t count);

// A number written with the given decimal separator: an optional sign, digits with at most one
// separator, and an optional exponent ("2,5", "-1", "3e1"). Empty when the text is not such a
// number or lies beyond the range of float.
std::optional<float> ParseDecimal(std::string_view text, char decimalSeparator);

// The shortest text that reads back as the same float: a whole number without a separator
// ("3"), others with the given separator ("0,2").
std::string FormatDecimal(float value, char decimalSeparator);

}  // namespace tekvino
