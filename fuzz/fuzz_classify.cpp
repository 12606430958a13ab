// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns as anyone may write them in config.ini, against any title: the input's lines are
// the patterns of levels 1 to 4 and the exclusions in turn, its last line the title. A pattern
// that cannot be used is reported, one that runs too long gives up; nothing else may happen.

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Classifier.h"
#include "engine/PatternError.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tekvino;
  std::string_view rest = AsText(data, size);
  std::vector<std::string_view> lines;
  while (!rest.empty() && lines.size() < 12) {
    const auto [line, after] = SplitAtLineBreak(rest);
    lines.push_back(line);
    rest = after;
  }
  if (lines.empty()) return 0;
  const std::string_view title = lines.back();
  lines.pop_back();

  KeywordLists keywords;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    keywords.lists[i % kKeywordListCount].push_back(
        {std::string(lines[i]), std::string(kKeywordSections[i % kKeywordListCount]),
         std::to_string(i)});
  }
  // Half the inputs fold Polish letters as well.
  keywords.polishLetters = size % 2 == 1;
  Classifier classifier(keywords);
  for (const bool showExcluded : {false, true}) {
    try {
      const std::uint8_t level = classifier.Classify(title, showExcluded);
      if (level > 4 && level != 9) std::abort();
      if (level == 9 && !showExcluded) std::abort();
    } catch (const PatternError&) {
      return 0;
    }
  }
  return 0;
}
