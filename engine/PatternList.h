// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CompiledPattern.h"
#include "engine/PatternEntry.h"
#include "engine/PatternGiveUp.h"

namespace tekvino {

// An ordered list of keyword or exclusion patterns, each compiled and matched as
// CompiledPattern says. Each pattern is compiled the first time it is tried and kept for the
// life of the list (one update cycle); a pattern never tried is never compiled, so a broken
// one far down the list stays silent until it is reached. A pattern tried often in one cycle
// (the first cycle after start-up meets every item of every feed) is also JIT-compiled; for a
// handful of new items that would cost more than it saves.
//
// A pattern that gives up on a subject (PCRE2's match or depth limit) does not match that
// subject and is tried again on the next; the list remembers it for one report per cycle. It is
// JIT-compiled then, as it may well give up again, and a limit costs a sixth as much under JIT.
class PatternList {
 public:
  PatternList(std::vector<PatternEntry> patterns, bool polishLetters);

  // The index of the first pattern, in list order, found anywhere in the subject. Throws
  // PatternError for an empty or invalid pattern when it is reached.
  std::optional<std::size_t> FirstMatch(std::string_view subject);
  // What the pattern at index finds in the subject. Throws PatternError for an empty or
  // invalid pattern.
  PatternMatch::Kind Answer(std::size_t index, std::string_view subject);

  // The patterns that gave up on some subject so far, each once, in list order.
  std::vector<PatternGiveUp> GiveUps() const;

 private:
  struct Compiled {
    std::optional<CompiledPattern> pattern;  // empty until the pattern is first tried
    unsigned attempts = 0;
    bool machineCode = false;
    int giveUp = 0;  // PCRE2's error code the first time it gave up
  };

  CompiledPattern& Prepared(std::size_t index);
  static void SpeedUp(Compiled& compiled);

  std::vector<PatternEntry> patterns_;
  std::vector<Compiled> compiled_;
  bool polishLetters_;
};

}  // namespace tekvino
