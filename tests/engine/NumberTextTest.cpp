// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace tekvino {
namespace {

// An empty value means the text must be refused.
struct IntegerCase {
  std::string_view text;
  std::optional<std::int32_t> value;
};

// The whole text has to be a number, so a blank in front or a letter behind refuses it. A sign may
// stand before "0x" but not after it. The sign counts in the range check: -2147483648 fits, while
// 2147483648 does not.
const IntegerCase kIntegerCases[] = {
    {"0", 0},
    {"12", 12},
    {"+7", 7},
    {"-1", -1},
    {"007", 7},
    {"0x0C", 12},
    {"0XfF", 255},
    {"-0x10", -16},
    {"0xFFFFFFFF", -1},  // hexadecimal uses all 32 bits
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},  // decimal must fit
    {"0x100000000", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"0x", std::nullopt},
    {"1.0", std::nullopt},
    {"1,0", std::nullopt},
    {"12a", std::nullopt},
    {" 12", std::nullopt},
    {"$0C", std::nullopt},
    {"--1", std::nullopt},
    {"0x-1", std::nullopt},
    {"yes", std::nullopt},
};

// The text is added to the message because the loop would not otherwise tell which row failed.
TEST(NumberTextTest, ParsesDecimalAndHexadecimalIntegers) {
  for (const auto& row : kIntegerCases) {
    EXPECT_EQ(ParseInteger(row.text), row.value) << row.text;
  }
}

// The separator is the one decimal mark the text may use.
struct DecimalCase {
  std::string_view text;
  char separator;
  std::optional<float> value;
};

// Digits are needed on at least one side of the separator, so ",5" and "5," pass but "," does not.
// An exponent needs digits of its own: "2,5E-1" is 0.25, while "1e+" is refused. The words "inf"
// and "nan" are refused although common number parsers take them.
const DecimalCase kDecimalCases[] = {
    {"2,5", ',', 2.5F},
    {"0,2", ',', 0.2F},
    {"5", ',', 5.0F},
    {"-3", ',', -3.0F},
    {"+1,5", ',', 1.5F},
    {",5", ',', 0.5F},
    {"5,", ',', 5.0F},
    {"1e1", ',', 10.0F},
    {"2,5E-1", ',', 0.25F},
    {"0.5", '.', 0.5F},
    {"0.5", ',', std::nullopt},  // a point where the user writes a comma
    {"1,5", '.', std::nullopt},
    {"1,000,5", ',', std::nullopt},
    {"", ',', std::nullopt},
    {",", ',', std::nullopt},
    {"e5", ',', std::nullopt},
    {"1e", ',', std::nullopt},
    {"1e+", ',', std::nullopt},
    {"5 min", ',', std::nullopt},
    {"inf", ',', std::nullopt},
    {"nan", ',', std::nullopt},
    {"1e39", ',', std::nullopt},  // beyond float
    {"0x10", ',', std::nullopt},
};

// Floats are compared exactly, with no tolerance, so "0,2" must give the very float that 0.2F is.
TEST(NumberTextTest, ParsesDecimalsWithTheGivenSeparator) {
  for (const auto& row : kDecimalCases) {
    EXPECT_EQ(ParseDecimal(row.text, row.separator), row.value) << row.text;
  }
}

struct DecimalFormatCase {
  float value;
  char separator;
  std::string_view text;
};

// 0.2F has to come out as "0,2" and not with the digits of its inexact binary value. 100000 stays
// in plain digits, without an exponent.
const DecimalFormatCase kDecimalFormatCases[] = {
    {3.0F, ',', "3"},   {0.2F, ',', "0,2"}, {2.5F, '.', "2.5"},
    {48.0F, ',', "48"}, {1.2F, ',', "1,2"}, {100000.0F, ',', "100000"},
};

// The second check reads the text back with the same separator and expects the same float, so
// shortening must not lose precision.
TEST(NumberTextTest, FormatsTheShortestTextThatReadsBack) {
  for (const auto& row : kDecimalFormatCases) {
    EXPECT_EQ(FormatDecimal(row.value, row.separator), row.text);
    EXPECT_EQ(ParseDecimal(FormatDecimal(row.value, row.separator), row.separator), row.value);
  }
}

}  // namespace
}  // namespace tekvino
