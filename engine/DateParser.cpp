// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DateParser.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <utility>

#include "engine/DateLayouts.h"
#include "engine/TextOps.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

// Month names in the genitive, as Polish dates write them ("15 marca 2011").
const std::array<std::string, 12>& PolishMonthNames() {
  // In capitals because they are searched for in text that is already upper-cased. The two names
  // with Polish letters are converted so that each letter is one byte, as in that text.
  static const std::array<std::string, 12> names{"STYCZNIA",
                                                 "LUTEGO",
                                                 "MARCA",
                                                 "KWIETNIA",
                                                 "MAJA",
                                                 "CZERWCA",
                                                 "LIPCA",
                                                 "SIERPNIA",
                                                 Utf8ToWin1250("WRZEŚNIA").text,
                                                 Utf8ToWin1250("PAŹDZIERNIKA").text,
                                                 "LISTOPADA",
                                                 "GRUDNIA"};
  return names;
}

constexpr std::array<std::string_view, 12> kEnglishMonthNames{
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

enum class Token {
  kDay,
  kWeekdayAbbreviation,
  kWeekdayName,
  kMonth,
  kMonthName,
  kShortYear,
  kYear,
  kHour,
  kMinute,
  kSecond,
  kIgnored,
};

// Each longer name must have its shorter forms here from two letters up, because TokenAt grows a
// name one letter at a time. Without "YYY", "YYYY" would be read as "YY" twice.
constexpr std::array<std::pair<std::string_view, Token>, 12> kTokens{{
    {"DD", Token::kDay},
    {"DDD", Token::kWeekdayAbbreviation},
    {"DDDD", Token::kWeekdayName},
    {"MM", Token::kMonth},
    {"MMM", Token::kMonthName},
    {"MMMM", Token::kMonthName},
    {"YY", Token::kShortYear},
    {"YYY", Token::kIgnored},
    {"YYYY", Token::kYear},
    {"HH", Token::kHour},
    {"NN", Token::kMinute},
    {"SS", Token::kSecond},
}};

// The first letters of the names in kTokens; a token starting with another letter would be taken
// for a separator.
constexpr std::string_view kTokenLetters = "DHMNSY";
// Longer formats are read only this far.
constexpr int kMaxFormatElements = 49;

const Token* FindToken(std::string_view name) {
  for (const auto& [tokenName, token] : kTokens) {
    if (tokenName == name) {
      return &token;
    }
  }
  return nullptr;
}

// The token that begins at position: its letter, extended while the longer name is still a
// token. Empty when the character there is a separator.
std::string_view TokenAt(std::string_view format, std::size_t position) {
  // The position must lie inside the format; the loop in ParseDateByFormat sees to that.
  if (kTokenLetters.find(format[position]) == std::string_view::npos) {
    return {};
  }
  // The first letter is taken without a lookup, so a lone "D" comes back as a name that FindToken
  // does not know. In "MMDD" the name stops at "MM", since "MMD" is no token.
  std::size_t length = 1;
  while (position + length < format.size() && FindToken(format.substr(position, length + 1))) {
    ++length;
  }
  return format.substr(position, length);
}

// Decimal value of the characters; anything that is not an integer counts as 0.
int NumberOf(std::string_view characters) {
  // from_chars accepts a minus but not a plus, so the plus is removed first. The second test keeps
  // "+-5" from being read as -5.
  if (characters.starts_with('+')) {
    characters.remove_prefix(1);
    if (characters.starts_with('-')) {
      return 0;
    }
  }
  int value = 0;
  const char* end = characters.data() + characters.size();
  const auto [stop, error] = std::from_chars(characters.data(), end, value);
  // The whole text must be used up: "1A" gives 0, as do an empty text and a number too large for
  // an int.
  return error == std::errc{} && stop == end ? value : 0;
}

// Consumes an upper-cased date text from its front, token by token, into the fields.
class FieldReader {
 public:
  // Keeps a view of the text and a reference to the names, so both must outlive the reader.
  // ReadMonthName may change the names.
  FieldReader(std::string_view text, LocaleNames& names, int century)
      : text_(text), names_(names), century_(century) {}

  bool Done() const { return text_.empty(); }
  const DateTimeFields& Fields() const { return fields_; }

  // A separator stands for whatever character is there, but never takes the last one.
  void SkipSeparator() {
    if (text_.size() > 1) {
      text_.remove_prefix(1);
    }
  }

  void Read(Token token) {
    switch (token) {
      case Token::kDay:
        // Trimming lets a day padded with a blank, " 5", be read as 5.
        fields_.day = NumberOf(Trim(Take(2)));
        break;
      case Token::kWeekdayAbbreviation:
        Take(3);
        break;
      case Token::kWeekdayName:
        SkipWeekdayName();
        break;
      case Token::kMonth:
        fields_.month = NumberOf(Trim(Take(2)));
        break;
      case Token::kMonthName:
        ReadMonthName();
        break;
      case Token::kShortYear:
        // The century comes from the current year: with 2000, "11" gives 2011 and "99" gives 2099.
        fields_.year = NumberOf(Take(2)) + century_;
        break;
      case Token::kYear:
        // A four-digit year slot also takes a two-digit year at the end of the text.
        fields_.year = text_.size() <= 2 ? NumberOf(Take(2)) + century_ : NumberOf(Take(4));
        break;
      case Token::kHour:
        fields_.hour = NumberOf(Trim(Take(2)));
        break;
      case Token::kMinute:
        fields_.minute = NumberOf(Trim(Take(2)));
        break;
      case Token::kSecond:
        fields_.second = NumberOf(Trim(Take(2)));
        break;
      case Token::kIgnored:
        // Takes nothing from the text, although the format moves on.
        break;
    }
  }

 private:
  std::string_view Take(std::size_t count) {
    // substr stops at the end of the text, so fewer characters than asked for may come back. The
    // prefix removed must have that shorter length, as removing more than is left is undefined.
    const std::string_view front = text_.substr(0, count);
    text_.remove_prefix(front.size());
    return front;
  }

  bool StartsLike(std::string_view name) const {
    // Only the first three bytes are compared, so "marzec" fits any text beginning with "MAR". The
    // text is already in capitals; the name is not necessarily.
    return UpperWin1250(name.substr(0, 3)) == text_.substr(0, 3);
  }

  void SkipWeekdayName() {
    for (const std::string& weekday : names_.weekdays) {
      if (StartsLike(weekday)) {
        // Takes as many characters as the locale's name has, whatever follows the first three.
        // When no name fits, the text is left as it is.
        Take(weekday.size());
        return;
      }
    }
  }

  // A Polish genitive or English abbreviation found anywhere in the text replaces the
  // remembered name of its month, so that the month named in the text is the one found.
  void ReadMonthName() {
    // Months are tried from January on, and the search covers all the text that is left. Names
    // replaced on the way stay replaced for later calls with the same LocaleNames.
    for (std::size_t k = 0; k < names_.months.size(); ++k) {
      const std::string& polish = PolishMonthNames()[k];
      if (text_.find(polish) != std::string_view::npos) {
        // At "MARCA 2011" the third month becomes "MARCA" and five characters are taken, leaving "
        // 2011"; the remembered "marzec" would take the blank as well. The Polish name must be
        // tried first, because "MARCA" also contains "MAR".
        names_.months[k] = polish;
      } else if (text_.find(kEnglishMonthNames[k]) != std::string_view::npos) {
        names_.months[k] = kEnglishMonthNames[k];
      }
      if (StartsLike(names_.months[k])) {
        fields_.month = static_cast<int>(k) + 1;
        // The length is that of the name after any replacement: "MAR-11" leaves "-11".
        Take(names_.months[k].size());
        return;
      }
    }
  }

  std::string_view text_;
  LocaleNames& names_;
  int century_;
  DateTimeFields fields_;
};

}  // namespace

LocaleNames PolishLocaleNames() {
  // These are nominative forms. ReadMonthName puts the genitive in their place when it finds one
  // in a date.
  return LocaleNames{
      .months = {Utf8ToWin1250("styczeń").text, "luty", "marzec", Utf8ToWin1250("kwiecień").text,
                 "maj", "czerwiec", "lipiec", Utf8ToWin1250("sierpień").text,
                 Utf8ToWin1250("wrzesień").text, Utf8ToWin1250("październik").text, "listopad",
                 Utf8ToWin1250("grudzień").text},
      .weekdays = {"niedziela", Utf8ToWin1250("poniedziałek").text, "wtorek",
                   Utf8ToWin1250("środa").text, "czwartek", Utf8ToWin1250("piątek").text, "sobota"},
  };
}

std::string BlankTimeDesignators(std::string_view text) {
  std::string blanked(text);
  // Turns "2011-03-15T10:00" into "2011-03-15 10:00"; the layouts want white space between date
  // and time.
  std::ranges::replace(blanked, 'T', ' ');
  return blanked;
}

std::optional<DateTime> ParsePubDate(std::string_view text, bool oneHour, LocaleNames& names,
                                     int currentYear) {
  const std::optional<DateLayout> layout = DateLayoutOf(text);
  // Empty means that no layout fits. "39-19-2011" does fit one, so it gives kInvalidDate instead.
  if (!layout) return std::nullopt;
  if (layout->padDay) {
    // Without the zero, "5 mar 2011 10:00" would give "5 " as the day, and the separator would
    // then take the "m", so that the month is not found.
    return ParseDateByFormat(layout->format, "0" + std::string(text), oneHour, names, currentYear);
  }
  return ParseDateByFormat(layout->format, text, oneHour, names, currentYear);
}

DateTime ParseDateByFormat(std::string_view format, std::string_view text, bool oneHour,
                           LocaleNames& names, int currentYear) {
  const std::string upperFormat = UpperAscii(format);
  // Polish letters must be raised too, or "września" would not match its name in capitals. Both
  // strings stay alive here because the reader only views the text.
  const std::string upperText = UpperWin1250(text);
  // Integer division drops the last two digits: 2015 gives 2000.
  FieldReader reader(upperText, names, currentYear / 100 * 100);
  std::size_t position = 0;
  // An element that would begin at the format's last character is not read.
  for (int element = 0;
       element < kMaxFormatElements && position + 1 < upperFormat.size() && !reader.Done();
       ++element) {
    const std::string_view tokenName = TokenAt(upperFormat, position);
    if (tokenName.empty()) {
      // One separator in the format stands for one character of the text, so both sides move on
      // together.
      reader.SkipSeparator();
      ++position;
      continue;
    }
    const Token* token = FindToken(tokenName);
    // A lone token letter is not in the table and is passed over without taking any text.
    reader.Read(token == nullptr ? Token::kIgnored : *token);
    position += tokenName.size();
  }
  // The hour is added to the fields before they are encoded. An empty result from either step ends
  // as kInvalidDate.
  const std::optional<DateTimeFields> fields =
      oneHour ? OneHourLater(reader.Fields()) : std::optional(reader.Fields());
  return fields ? EncodeDateTime(*fields).value_or(kInvalidDate) : kInvalidDate;
}

}  // namespace tekvino
