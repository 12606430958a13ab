// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PatternGiveUp.h"

#include <pcre2.h>

namespace tekvino {

PatternGiveUp::Limit GiveUpLimit(int errorCode) {
  switch (errorCode) {
    case PCRE2_ERROR_MATCHLIMIT:
      return PatternGiveUp::Limit::kMatch;
    case PCRE2_ERROR_DEPTHLIMIT:
      return PatternGiveUp::Limit::kDepth;
    // PCRE2's other match errors, its heap limit among them, land here; only the message for the
    // code tells them apart.
    default:
      return PatternGiveUp::Limit::kOther;
  }
}

}  // namespace tekvino
