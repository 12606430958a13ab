// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PatternList.h"

#include <utility>

namespace tekvino {

namespace {

// JIT compiling costs some ten times a plain compile and saves a fraction of a microsecond
// per match: it pays off after about a hundred matches.
constexpr unsigned kJitAfterAttempts = 100;

}  // namespace

// compiled_ is sized from the member patterns_, declared before it, as the parameter has been
// moved from by then. Both share one index.
PatternList::PatternList(std::vector<PatternEntry> patterns, bool polishLetters)
    : patterns_(std::move(patterns)), compiled_(patterns_.size()), polishLetters_(polishLetters) {}

std::optional<std::size_t> PatternList::FirstMatch(std::string_view subject) {
  for (std::size_t index = 0; index < patterns_.size(); ++index) {
    if (Answer(index, subject) == PatternMatch::Kind::kFound) return index;
  }
  return std::nullopt;
}

std::vector<PatternGiveUp> PatternList::GiveUps() const {
  std::vector<PatternGiveUp> giveUps;
  for (std::size_t index = 0; index < patterns_.size(); ++index) {
    const Compiled& compiled = compiled_[index];
    if (compiled.giveUp != 0) {
      giveUps.push_back(
          {patterns_[index], GiveUpLimit(compiled.giveUp), PcreMessage(compiled.giveUp)});
    }
  }
  return giveUps;
}

CompiledPattern& PatternList::Prepared(std::size_t index) {
  Compiled& compiled = compiled_[index];
  // If compiling throws, the pattern stays empty and the attempt uncounted, so the next try throws
  // again.
  if (!compiled.pattern) compiled.pattern.emplace(patterns_[index], polishLetters_);
  // Equality makes this fire once, just before the hundredth match.
  if (++compiled.attempts == kJitAfterAttempts) SpeedUp(compiled);
  return *compiled.pattern;
}

void PatternList::SpeedUp(Compiled& compiled) {
  // Both the attempt count and a give-up lead here; the flag lets only the first of them compile.
  if (std::exchange(compiled.machineCode, true)) return;
  compiled.pattern->SpeedUp();
}

PatternMatch::Kind PatternList::Answer(std::size_t index, std::string_view subject) {
  const PatternMatch match = Prepared(index).Match(subject);
  Compiled& compiled = compiled_[index];
  // Zero stands for "has not given up", so the first code is kept and later ones are ignored. The
  // subject is not retried after SpeedUp; the faster code serves later ones.
  if (match.kind == PatternMatch::Kind::kGaveUp && compiled.giveUp == 0) {
    compiled.giveUp = match.giveUpCode;
    SpeedUp(compiled);
  }
  return match.kind;
}

}  // namespace tekvino
