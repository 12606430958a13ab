// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/IniFile.h"
#include "engine/KeywordLists.h"
#include "engine/Settings.h"

namespace tekvino {

// config.ini's sections for the program's settings and for its feed list.
inline constexpr std::string_view kConfigSection = "config";
inline constexpr std::string_view kFeedSection = "adres";

struct LoadedConfig {
  Settings settings;
  FeedConfig feeds;
  KeywordLists keywords;
};

// Reads config.ini's settings, feed list and pattern lists. Every value that is missing or
// cannot be read takes its default; nothing here fails. `Czas` is read with the user's
// decimal separator.
LoadedConfig LoadConfig(const IniFile& ini, char decimalSeparator);

// [adres]: the values of the keys "0" to kMostFeeds - 1, gaps allowed, each long enough to be
// an entry. The program polls these, and the feed editor shows them.
std::vector<FeedEntry> ReadFeedEntries(const IniFile& ini);

// [adres] holds exactly the entries, under the keys "0" upward, where the section stood.
void WriteFeedEntries(IniFile& ini, const std::vector<FeedEntry>& entries);

// A radio item picked in the menu ("Aktualizuj co...", "Pomijaj alerty starsze niż..."):
// it stands ticked. An item that already stands for the value in force leaves that value (a
// hand-written 1,5 ticks "2 minuty" and stays 1,5); another item puts its own value in force.
// A value that is none of the items changes nothing.
void PickInterval(Settings& settings, int minutes);
void PickMaxAge(Settings& settings, int hours);

// Writes the nine keys of [config] from the menu's marks. Where the ticked item is the one
// the value in force ticks ("Ustawienie własne" included), the value in force is written, so
// a hand-written interval or age limit survives an unrelated menu click.
void SaveConfig(IniFile& ini, const Settings& settings, char decimalSeparator);

}  // namespace tekvino
