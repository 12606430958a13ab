// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/PatternEntry.h"

namespace tekvino {

// A pattern that PCRE2 gave up on for some title (it reached a limit): it counted as not
// matching that title. The layer that tells the user words it.
struct PatternGiveUp {
  enum class Limit { kMatch, kDepth, kOther };

  PatternEntry pattern;
  Limit limit;
  std::string reason;  // PCRE2's words: "match limit exceeded"

  bool operator==(const PatternGiveUp&) const = default;
};

// Which limit PCRE2's match error code names.
PatternGiveUp::Limit GiveUpLimit(int errorCode);

}  // namespace tekvino
