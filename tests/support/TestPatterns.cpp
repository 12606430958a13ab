// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestPatterns.h"

namespace tekvino {

// Builds pattern entries for tests and turns them back into plain texts or readable failure
// messages. KeywordListsOf calls PatternsIn once per list, so the keys start again at 0 in each
// section: texts "a" and "b" get keys "0" and "1".
std::vector<PatternEntry> PatternsIn(std::string_view section,
                                     const std::vector<std::string>& texts) {
  std::vector<PatternEntry> patterns;
  for (std::size_t key = 0; key < texts.size(); ++key) {
    patterns.push_back({texts[key], std::string(section), std::to_string(key)});
  }
  return patterns;
}

std::vector<std::string> TextsOf(const std::vector<PatternEntry>& patterns) {
  std::vector<std::string> texts;
  for (const PatternEntry& pattern : patterns) texts.push_back(pattern.text);
  return texts;
}

KeywordLists KeywordListsOf(const std::array<std::vector<std::string>, kKeywordListCount>& texts) {
  KeywordLists keywords;
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    // The index pairs each list with its section name, so texts must follow the order of
    // kKeywordSections.
    keywords.lists[list] = PatternsIn(kKeywordSections[list], texts[list]);
  }
  return keywords;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the type
// it prints.
void PrintTo(const PatternEntry& pattern, std::ostream* out) {
  *out << "[" << pattern.section << "] " << pattern.key << " \"" << pattern.text << "\"";
}

void PrintTo(const PatternGiveUp& giveUp, std::ostream* out) {
  PrintTo(giveUp.pattern, out);
  *out << " (" << giveUp.reason << ")";
}

}  // namespace tekvino
