#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tekvino {

// The menu's check marks and what start-up reads with them. Fields named after the
// config.ini keys they come from.
struct Settings {
  bool importanceFirst = true;        // importance first (radio with newestFirst)
  bool newestFirst = false;           // newest first
  bool showExcluded = false;          // show excluded items as level 9
  bool skipStartupUpdate = true;      // no update at start-up
  bool soundOn = true;                // sound cues
  bool showHints = true;              // hints on the bar
  bool pauseBehindFullScreen = true;  // skip ticks while a full-screen program is in front

  // The ticked radio item of each group; 0 means "Ustawienie własne" (another value).
  int intervalChoice = 5;  // 1, 2, 5, 10, 25 or 0
  int maxAgeChoice = 12;   // 3, 6, 12, 18, 99 or 0

  // What is in force until the next start.
  float intervalMinutes = 5.0F;
  int updateIntervalMs = 300000;
  std::uint8_t maxAgeHours = 12;
};

struct FeedConfig {
  std::vector<std::string> feedAddresses;  // entries with their level prefixes, key order
  bool hasFeeds = false;
  std::vector<std::string> exclusions;                    // sorted
  std::array<std::vector<std::string>, 4> alertPatterns;  // levels 1..4, each sorted
};

}  // namespace tekvino
