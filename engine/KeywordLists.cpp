// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KeywordLists.h"

#include <string>

#include "engine/ConfigFile.h"
#include "engine/NumberText.h"

namespace tekvino {
namespace {

constexpr std::string_view kPolishLetters = "PolskieLitery";

std::vector<PatternEntry> ReadSection(const IniFile& ini, std::string_view section) {
  std::vector<PatternEntry> patterns;
  std::vector<std::optional<std::string>> values = ini.NumberedValues(section, kMostPatterns);
  for (std::size_t key = 0; key < values.size(); ++key) {
    // An absent key leaves no row, yet each pattern keeps the key it was read from: keys 0 and 2
    // give two rows, named "0" and "2".
    if (values[key]) {
      patterns.push_back({std::move(*values[key]), std::string(section), std::to_string(key)});
    }
  }
  return patterns;
}

}  // namespace

KeywordLists ReadKeywordLists(const IniFile& ini) {
  KeywordLists keywords;
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    keywords.lists[list] = ReadSection(ini, kKeywordSections[list]);
  }
  // A missing option, or text that is no number, counts as 0 and so as off; any other number turns
  // it on.
  keywords.polishLetters =
      ParseInteger(ini.Value(kConfigSection, kPolishLetters).value_or("")).value_or(0) != 0;
  return keywords;
}

// Closes gaps in the numbering, and must number rows as WriteKeywordLists does for the names to
// match the file.
void NameAsSaved(std::size_t list, std::vector<PatternEntry>& patterns) {
  for (std::size_t row = 0; row < patterns.size(); ++row) {
    patterns[row].section = kKeywordSections[list];
    patterns[row].key = std::to_string(row);
  }
}

void WriteKeywordLists(IniFile& ini, const KeywordLists& keywords) {
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    const std::string_view section = kKeywordSections[list];
    // Without this, a list cut from five patterns to three would leave keys 3 and 4 behind. The
    // header stays, so SetValue fills the section in its old place.
    ini.EraseKeys(section);
    const std::vector<PatternEntry>& patterns = keywords.lists[list];
    for (std::size_t key = 0; key < patterns.size(); ++key) {
      ini.SetValue(section, std::to_string(key), patterns[key].text);
    }
  }
  ini.SetValue(kConfigSection, kPolishLetters, keywords.polishLetters ? "1" : "0");
}

}  // namespace tekvino
