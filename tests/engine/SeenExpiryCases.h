// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <ostream>

#include "engine/DateTime.h"
#include "tests/support/TestDates.h"

namespace tekvino {

// When a seen link was last met, against kExpiryNow, and whether it is kept: the seen list
// forgets it, and a state file read back drops it, past eleven days.
struct ExpiryCase {
  const char* behaviour;
  DateTime lastMet;
  bool kept;
};

inline void PrintTo(const ExpiryCase& row, std::ostream* out) { *out << row.behaviour; }

inline const DateTime kExpiryNow = At(2026, 12, 17, 10, 0);

inline const ExpiryCase kExpiryCases[] = {
    {"met just now", kExpiryNow, true},
    {"met 255 hours ago", kExpiryNow - std::chrono::hours(255), true},
    {"met exactly 11 days ago", At(2026, 12, 6, 10, 0), true},
    {"met 11 days and a second ago", At(2026, 12, 6, 9, 59, 59), false},
    {"met a month ago", At(2026, 11, 17, 10, 0), false},
    {"met later than now, the clock set back", At(2026, 12, 18, 0, 0), true},
};

}  // namespace tekvino
