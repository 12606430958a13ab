// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConfigCheck.h"

#include <string_view>

#include "engine/CompiledPattern.h"
#include "engine/ConfigFile.h"
#include "engine/FeedAddress.h"
#include "engine/KeywordLists.h"
#include "engine/NumberText.h"
#include "engine/PatternError.h"

namespace tekvino {
namespace {

// Compares the raw text of an INI file with what loading it yields, and lists the values that are
// replaced, skipped or bound to fail. CheckConfig loads the settings once and hands one problem
// vector to four checks, which only append to it, so the order of the calls is the order of the
// report. The number checks need the settings as loaded, while the feed and pattern checks repeat
// the tests made when those entries are read or compiled.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A flag that is no number takes its default.
void CheckFlags(const IniFile& ini, std::vector<ConfigProblem>& problems) {
  const Settings defaults;
  const std::pair<const char*, bool> flags[] = {
      {"NajpierwWazne", defaults.importanceFirst},
      {"NajpierwNowe", defaults.newestFirst},
      {"PokazPomijane", defaults.showExcluded},
      {"Opoznij", defaults.skipStartupUpdate},
      {"Dzwiek", defaults.soundOn},
      {"Podpowiedzi", defaults.showHints},
      {"PelnyEkran", defaults.pauseBehindFullScreen},
      {"PolskieLitery", KeywordLists().polishLetters},
  };
  for (const auto& [key, value] : flags) {
    const std::optional<std::string> text = ini.Value(kConfigSection, key);
    // A missing key is no problem. Any integer passes, so "7" is not reported: the reader takes
    // every number but 0 as on.
    if (!text || ParseInteger(*text)) continue;
    problems.push_back(
        {std::string(kConfigSection), key,
         Quoted(*text) + " is not a number; " + (value ? "1" : "0") + " is used instead"});
  }
}

void CheckNumbers(const IniFile& ini, const Settings& used, char decimalSeparator,
                  std::vector<ConfigProblem>& problems) {
  if (const std::optional<std::string> text = ini.Value(kConfigSection, "Czas")) {
    const std::optional<float> minutes = ParseDecimal(*text, decimalSeparator);
    // A readable number was replaced exactly when it differs from the value in force. With a comma
    // as separator, "0,1" parses but 5 is in force, so it is reported, while "1,5" equals the
    // loaded value and is not.
    if (!minutes || *minutes != used.intervalMinutes) {
      problems.push_back({std::string(kConfigSection), "Czas",
                          Quoted(*text) + (minutes ? " minutes is too short" : " is not a number") +
                              "; " + FormatDecimal(used.intervalMinutes, decimalSeparator) +
                              " is used instead"});
    }
  }
  if (const std::optional<std::string> text = ini.Value(kConfigSection, "Starsze")) {
    const std::optional<std::int32_t> hours = ParseInteger(*text);
    // The value in force is the low byte of the number, so "300" is reported with 44 as the value
    // used.
    if (!hours || *hours != used.maxAgeHours) {
      problems.push_back({std::string(kConfigSection), "Starsze",
                          Quoted(*text) + (hours ? " is outside 0 to 255" : " is not a number") +
                              "; " + std::to_string(used.maxAgeHours) + " is used instead"});
    }
  }
}

void CheckFeeds(const IniFile& ini, std::vector<ConfigProblem>& problems) {
  const std::vector<std::optional<std::string>> entries =
      ini.NumberedValues(kFeedSection, kMostFeeds);
  for (std::size_t key = 0; key < entries.size(); ++key) {
    if (!entries[key]) continue;
    const std::string& entry = *entries[key];
    // The limit is the one ReadFeedEntries applies, so exactly the entries left out there are
    // named here. Such an entry gets no second report about its address.
    if (entry.size() < kShortestFeedEntry) {
      problems.push_back({std::string(kFeedSection), std::to_string(key),
                          Quoted(entry) + " is too short to be a feed address; it is not read"});
      continue;
    }
    const FeedEntry feed(entry);
    const std::string& address = feed.Address();
    if (!IsHttpAddress(address)) {
      problems.push_back({std::string(kFeedSection), std::to_string(key),
                          Quoted(address) + " is not an http or https address", true});
    }
  }
}

void CheckPatterns(const IniFile& ini, std::vector<ConfigProblem>& problems) {
  const KeywordLists keywords = ReadKeywordLists(ini);
  for (const std::vector<PatternEntry>& patterns : keywords.lists) {
    for (const PatternEntry& pattern : patterns) {
      try {
        // Built only to see whether the constructor throws; the compiled pattern is dropped at
        // once. Catching inside the loop lets one bad pattern be reported without hiding those
        // after it.
        CompiledPattern compiled(pattern, keywords.polishLetters);
      } catch (const PatternError& error) {
        std::string text =
            pattern.text.empty() ? "empty pattern" : Quoted(pattern.text) + ": " + error.Message();
        // Tests that an offset is present, not its value, so an error at offset 0 still shows
        // where it is.
        if (error.Offset()) text += " at offset " + std::to_string(*error.Offset());
        problems.push_back({pattern.section, pattern.key, text, true});
      }
    }
  }
}

}  // namespace

std::vector<ConfigProblem> CheckConfig(const IniFile& ini, char decimalSeparator) {
  // Must use the same separator as CheckNumbers below, or the comparison there would report
  // correct values.
  const Settings used = LoadConfig(ini, decimalSeparator).settings;
  std::vector<ConfigProblem> problems;
  CheckFlags(ini, problems);
  CheckNumbers(ini, used, decimalSeparator, problems);
  CheckFeeds(ini, problems);
  CheckPatterns(ini, problems);
  return problems;
}

}  // namespace tekvino
