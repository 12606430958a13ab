// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestPatterns.h"

namespace tekvino {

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

std::array<std::vector<PatternEntry>, 4> AlertPatterns(
    const std::array<std::vector<std::string>, 4>& levels) {
  std::array<std::vector<PatternEntry>, 4> patterns;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    patterns[level] = PatternsIn("alert" + std::to_string(level + 1), levels[level]);
  }
  return patterns;
}

std::vector<PatternEntry> Exclusions(const std::vector<std::string>& texts) {
  return PatternsIn("wyjatki", texts);
}

void PrintTo(const PatternEntry& pattern, std::ostream* out) {
  *out << "[" << pattern.section << "] " << pattern.key << " \"" << pattern.text << "\"";
}

void PrintTo(const PatternGiveUp& giveUp, std::ostream* out) {
  PrintTo(giveUp.pattern, out);
  *out << " (" << giveUp.reason << ")";
}

}  // namespace tekvino
