// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "engine/DateTime.h"

namespace tekvino {

// The offset from UTC that a publication-date text names: the token right after its time of
// day (after optional seconds, a fraction and blanks) that ends the text. GMT, UT, UTC, Z,
// +hhmm, -hhmm, +hh:mm, -hh:mm, the North American EST, EDT, CST, CDT, MST, MDT, PST, PDT,
// and CET, CEST, each a fixed offset, read without regard to case. Empty without a zone or
// with one not known here.
std::optional<std::chrono::minutes> ReadZoneOffset(std::string_view dateText);

// A wall time read at the given offset, as the local time of the same moment by the system's
// zone rules (the TZ environment variable or the system's zone), summer time included.
DateTime ToLocalTime(DateTime wallTime, std::chrono::minutes utcOffset);

}  // namespace tekvino
