// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PatternList.h"

#include <utility>

namespace tekvino {

namespace {

// JIT compiling costs some ten times a plain compile and saves a fraction of a microsecond
// per match: it pays off after about a hundred matches.
constexpr unsigned kJitAfterAttempts = 100;

}  // namespace

PatternList::PatternList(std::vector<PatternEntry> patterns, bool polishLetters)
    : patterns_(std::move(patterns)), compiled_(patterns_.size()), polishLetters_(polishLetters) {}

std::optional<std::size_t> PatternList::FirstMatch(std::string_view subject) {
  for (std::size_t index = 0; index < patterns_.size(); ++index) {
    if (Matches(index, subject)) return index;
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
  if (!compiled.pattern) compiled.pattern.emplace(patterns_[index], polishLetters_);
  if (++compiled.attempts == kJitAfterAttempts) compiled.pattern->SpeedUp();
  return *compiled.pattern;
}

bool PatternList::Matches(std::size_t index, std::string_view subject) {
  if (compiled_[index].giveUp != 0) return false;
  const PatternMatch match = Prepared(index).Match(subject);
  if (match.kind == PatternMatch::Kind::kGaveUp) compiled_[index].giveUp = match.giveUpCode;
  return match.kind == PatternMatch::Kind::kFound;
}

}  // namespace tekvino
