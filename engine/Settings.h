// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "engine/FeedEntry.h"

namespace tekvino {

// The settings of the tray menu and what start-up reads with them; each field names the
// config.ini key ([config] section) it is kept under.
struct Settings {
  bool importanceFirst = true;        // NajpierwWazne: the most important alerts first
  bool newestFirst = false;           // NajpierwNowe: the newest alerts first
  bool showExcluded = false;          // PokazPomijane: excluded items shown as level 9
  bool skipStartupUpdate = true;      // Opoznij: no update at start-up, only with the timer
  bool soundOn = true;                // Dzwiek: sound cues
  bool showHints = true;              // Podpowiedzi: hints on the bar
  bool pauseBehindFullScreen = true;  // PelnyEkran: no update behind a full-screen program

  // The ticked radio item of each group; 0 means "Ustawienie własne" (another value).
  int intervalChoice = 5;  // Czas: 1, 2, 5, 10, 25 or 0
  int maxAgeChoice = 12;   // Starsze: 3, 6, 12, 18, 99 or 0

  // The values in force; a menu item picked puts its own value in force at once.
  float intervalMinutes = 5.0F;
  int updateIntervalMs = 300000;
  std::uint8_t maxAgeHours = 12;
};

// The feeds the cycle polls; the patterns it classifies with are KeywordLists.
struct FeedConfig {
  std::vector<FeedEntry> entries;  // [adres], in key order
  bool hasFeeds = false;
};

}  // namespace tekvino
