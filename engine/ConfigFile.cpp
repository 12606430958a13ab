// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConfigFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/FeedAddress.h"
#include "engine/KeywordLists.h"
#include "engine/NumberText.h"

namespace tekvino {
namespace {

// Turns the text values of an INI file into settings, feed entries and keyword lists, and writes
// settings and feeds back. The interval and the age limit are each held as a value in force and a
// ticked menu item, 0 when no item fits. Loading derives the tick from the value, while picking an
// item changes the value only if that item does not already stand for it. Saving compares the two
// again to decide which one to write.
constexpr float kDefaultIntervalMinutes = 5.0F;
// A shorter interval is not raised to this limit but replaced by the default: 0.1 gives 5, not
// 0.2.
constexpr float kShortestIntervalMinutes = 0.2F;
constexpr int kDefaultMaxAgeHours = 12;
constexpr double kMillisecondsPerMinute = 60000.0;

// No list may hold 0, because ChoiceFor returns 0 to say that no item fits.
constexpr int kIntervalChoices[] = {1, 2, 5, 10, 25};
constexpr int kMaxAgeChoices[] = {3, 6, 12, 18, 99};

// The radio item that stands for the value, or 0 for "Ustawienie własne".
template <std::size_t N>
int ChoiceFor(double value, const int (&items)[N]) {
  const auto* item = std::find(std::begin(items), std::end(items), value);
  return item == std::end(items) ? 0 : *item;
}

template <std::size_t N>
bool IsItem(int value, const int (&items)[N]) {
  return std::ranges::find(items, value) != std::end(items);
}

// Halfway values go to the even neighbour (the default rounding mode): 2.5 ticks "2 minuty".
int IntervalChoiceFor(float minutes) {
  // 1.5 and 2.4 tick 2, 3 ticks nothing, and 0.2 rounds to 0, which is no item either.
  return ChoiceFor(std::nearbyint(static_cast<double>(minutes)), kIntervalChoices);
}

int ReadInteger(const IniFile& ini, std::string_view key, int fallback) {
  // A missing key is read as empty text, so it ends in the same fallback as text that is not an
  // integer.
  return ParseInteger(ini.Value(kConfigSection, key).value_or("")).value_or(fallback);
}

bool ReadBool(const IniFile& ini, std::string_view key, bool fallback) {
  // The default passes through as 1 or 0, and any other number than 0 counts as on, "-1" included.
  return ReadInteger(ini, key, fallback ? 1 : 0) != 0;
}

void UseInterval(Settings& settings, float minutes) {
  // The value, its tick and the timer period are set together here; changing one of them elsewhere
  // would let them disagree.
  settings.intervalMinutes = minutes;
  settings.intervalChoice = IntervalChoiceFor(minutes);
  // A timer takes no more than INT_MAX milliseconds (about 24 days).
  const double milliseconds = std::nearbyint(static_cast<double>(minutes) * kMillisecondsPerMinute);
  // The limit is tested while the number is still a double, because converting one too large for
  // an int is undefined. 1.5 minutes give 90000, while 40000 minutes would give 2400000000 and are
  // cut to INT_MAX.
  settings.updateIntervalMs = milliseconds < INT_MAX ? static_cast<int>(milliseconds) : INT_MAX;
}

void UseMaxAge(Settings& settings, int hours) {
  // Only the low eight bits are kept: 300 becomes 44 and -1 becomes 255. The tick is then taken
  // from the stored value, not from the argument, so that it matches what is in force.
  settings.maxAgeHours = static_cast<std::uint8_t>(hours);
  settings.maxAgeChoice = ChoiceFor(settings.maxAgeHours, kMaxAgeChoices);
}

void ReadInterval(const IniFile& ini, char decimalSeparator, Settings& settings) {
  const float minutes =
      ParseDecimal(ini.Value(kConfigSection, "Czas").value_or(""), decimalSeparator)
          .value_or(kDefaultIntervalMinutes);
  // Written so that a value that is no number at all falls to the safe side: no conversion
  // is undefined, whatever the parser lets through.
  UseInterval(settings, minutes >= kShortestIntervalMinutes ? minutes : kDefaultIntervalMinutes);
}

std::string Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

LoadedConfig LoadConfig(const IniFile& ini, char decimalSeparator) {
  LoadedConfig config;
  Settings& settings = config.settings;
  const Settings defaults;

  // One radio group: ticking "newest first" clears "importance first", so the later key wins.
  const bool wazne = ReadBool(ini, "NajpierwWazne", defaults.importanceFirst);
  settings.newestFirst = ReadBool(ini, "NajpierwNowe", defaults.newestFirst);
  // Needs both flags read first. If both keys are 1, only newestFirst stays on; if both are 0,
  // both stay off.
  settings.importanceFirst = wazne && !settings.newestFirst;
  settings.showExcluded = ReadBool(ini, "PokazPomijane", defaults.showExcluded);
  settings.skipStartupUpdate = ReadBool(ini, "Opoznij", defaults.skipStartupUpdate);
  settings.soundOn = ReadBool(ini, "Dzwiek", defaults.soundOn);
  settings.showHints = ReadBool(ini, "Podpowiedzi", defaults.showHints);
  settings.pauseBehindFullScreen = ReadBool(ini, "PelnyEkran", defaults.pauseBehindFullScreen);
  ReadInterval(ini, decimalSeparator, settings);
  UseMaxAge(settings, ReadInteger(ini, "Starsze", kDefaultMaxAgeHours));

  FeedConfig& feeds = config.feeds;
  feeds.entries = ReadFeedEntries(ini);
  // Taken from the filtered list, so a section holding nothing but entries that are too short
  // counts as having no feeds.
  feeds.hasFeeds = !feeds.entries.empty();
  config.keywords = ReadKeywordLists(ini);
  return config;
}

std::vector<FeedEntry> ReadFeedEntries(const IniFile& ini) {
  std::vector<FeedEntry> entries;
  // Gaps are allowed: a hand-written list may skip keys.
  for (const std::optional<std::string>& entry : ini.NumberedValues(kFeedSection, kMostFeeds)) {
    // Gaps close up here: the values of keys 0 and 2 become entries 0 and 1, so an index in the
    // result is not the key in the file.
    if (entry && entry->size() >= kShortestFeedEntry) entries.emplace_back(*entry);
  }
  return entries;
}

void WriteFeedEntries(IniFile& ini, const std::vector<FeedEntry>& entries) {
  // Without this, saving three entries over five would leave the old keys 3 and 4 to be read back
  // as feeds.
  ini.EraseKeys(kFeedSection);
  for (std::size_t key = 0; key < entries.size(); ++key) {
    ini.SetValue(kFeedSection, std::to_string(key), entries[key].Text());
  }
}

void PickInterval(Settings& settings, int minutes) {
  if (!IsItem(minutes, kIntervalChoices)) return;
  // Asks which item the value in force ticks. With 1.5 in force, picking 2 keeps 1.5; picking 5
  // and then 2 gives a plain 2, since the 1.5 is gone by then.
  if (IntervalChoiceFor(settings.intervalMinutes) != minutes) {
    UseInterval(settings, static_cast<float>(minutes));
  }
  settings.intervalChoice = minutes;
}

void PickMaxAge(Settings& settings, int hours) {
  if (!IsItem(hours, kMaxAgeChoices)) return;
  // Each item is below 256, so UseMaxAge stores it unchanged.
  if (ChoiceFor(settings.maxAgeHours, kMaxAgeChoices) != hours) UseMaxAge(settings, hours);
  settings.maxAgeChoice = hours;
}

void SaveConfig(IniFile& ini, const Settings& settings, char decimalSeparator) {
  // Flags are written as 1 or 0 whatever integer was read, so a hand-written 2 comes back as 1.
  ini.SetValue(kConfigSection, "NajpierwNowe", Flag(settings.newestFirst));
  ini.SetValue(kConfigSection, "NajpierwWazne", Flag(settings.importanceFirst));
  ini.SetValue(kConfigSection, "PokazPomijane", Flag(settings.showExcluded));
  ini.SetValue(kConfigSection, "Opoznij", Flag(settings.skipStartupUpdate));
  ini.SetValue(kConfigSection, "Dzwiek", Flag(settings.soundOn));
  ini.SetValue(kConfigSection, "Podpowiedzi", Flag(settings.showHints));
  ini.SetValue(kConfigSection, "PelnyEkran", Flag(settings.pauseBehindFullScreen));
  // Until the user picks another item, the value in force is kept: a hand-written 1,5 ticks
  // "2 minuty" but stays 1,5.
  ini.SetValue(kConfigSection, "Czas",
               settings.intervalChoice == IntervalChoiceFor(settings.intervalMinutes)
                   ? FormatDecimal(settings.intervalMinutes, decimalSeparator)
                   : std::to_string(settings.intervalChoice));
  // With 7 hours in force and no item ticked, both sides are 0 and 7 is written. If the tick
  // differs from what the value gives, the ticked number is written instead.
  ini.SetValue(
      kConfigSection, "Starsze",
      std::to_string(settings.maxAgeChoice == ChoiceFor(settings.maxAgeHours, kMaxAgeChoices)
                         ? settings.maxAgeHours
                         : settings.maxAgeChoice));
}

}  // namespace tekvino
