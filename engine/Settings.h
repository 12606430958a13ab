#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tekvino {

// The menu's check marks and what start-up reads with them. Fields named after the
// config.ini keys they come from.
struct Settings {
  bool najpierwWazne = true;   // importance first (radio with najpierwNowe)
  bool najpierwNowe = false;   // newest first
  bool pokazPomijane = false;  // show excluded items as level 9
  bool opoznij = true;         // no update at start-up
  bool dzwiek = true;          // sound cues
  bool podpowiedzi = true;     // hints on the bar
  bool pelnyEkran = true;      // skip ticks while a full-screen program is in front

  // The ticked radio item of each group; 0 means "Ustawienie własne" (another value).
  int czasItem = 5;      // 1, 2, 5, 10, 25 or 0
  int starszeItem = 12;  // 3, 6, 12, 18, 99 or 0

  // What is in force until the next start.
  float czasMinutes = 5.0F;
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
