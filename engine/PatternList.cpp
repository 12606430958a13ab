// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PatternList.h"

#include <array>
#include <cstdint>
#include <new>
#include <string>
#include <utility>

#include "engine/PatternError.h"

namespace tekvino {

namespace {

std::string PcreMessage(int errorCode) {
  std::array<PCRE2_UCHAR, 256> buffer{};
  const int length = pcre2_get_error_message(errorCode, buffer.data(), buffer.size());
  if (length < 0) return "PCRE2 error " + std::to_string(errorCode);
  return std::string(reinterpret_cast<const char*>(buffer.data()),
                     static_cast<std::size_t>(length));
}

// JIT compiling costs some ten times a plain compile and saves a fraction of a microsecond
// per match: it pays off after about a hundred matches.
constexpr unsigned kJitAfterAttempts = 100;

// Measured on titles of up to 600 bytes: reaching the match limit costs about 1.3 ms in the
// interpreter and 0.2 ms under JIT (PCRE2's defaults, 10,000,000 each, cost 120 ms and 20 ms).
// Sensible patterns on a 300-byte title stay below a thousand steps and a depth of a few
// hundred (one per character of a repeated group), so neither limit is near them. The depth
// limit also keeps the interpreter's backtracking memory to a megabyte or two.
constexpr std::uint32_t kMatchLimit = 100'000;
constexpr std::uint32_t kDepthLimit = 10'000;

}  // namespace

PatternList::PatternList(std::vector<PatternEntry> patterns)
    : patterns_(std::move(patterns)),
      compiled_(patterns_.size()),
      compileContext_(pcre2_compile_context_create(nullptr)),
      matchContext_(pcre2_match_context_create(nullptr)),
      matchData_(pcre2_match_data_create(1, nullptr)) {
  if (!compileContext_ || !matchContext_ || !matchData_) throw std::bad_alloc();
  pcre2_set_newline(compileContext_.get(), PCRE2_NEWLINE_ANYCRLF);
  pcre2_set_match_limit(matchContext_.get(), kMatchLimit);
  pcre2_set_depth_limit(matchContext_.get(), kDepthLimit);
}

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
      giveUps.push_back({patterns_[index], PcreMessage(compiled.giveUp)});
    }
  }
  return giveUps;
}

const pcre2_code* PatternList::Prepared(std::size_t index) {
  Compiled& compiled = compiled_[index];
  if (!compiled.code) {
    const PatternEntry& pattern = patterns_[index];
    if (pattern.text.empty()) throw PatternError(pattern, std::nullopt, "No pattern was set");
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    compiled.code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.text.data()),
                                      pattern.text.size(), PCRE2_CASELESS, &errorCode, &errorOffset,
                                      compileContext_.get()));
    if (!compiled.code) throw PatternError(pattern, errorOffset, PcreMessage(errorCode));
  }
  // Where JIT is not available the interpreter goes on matching; nothing else changes.
  if (++compiled.attempts == kJitAfterAttempts) {
    pcre2_jit_compile(compiled.code.get(), PCRE2_JIT_COMPLETE);
  }
  return compiled.code.get();
}

bool PatternList::Matches(std::size_t index, std::string_view subject) {
  if (compiled_[index].giveUp != 0) {
    return false;
  }
  const pcre2_code* code = Prepared(index);
  static constexpr char kEmpty[] = "";
  const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.empty() ? kEmpty : subject.data());
  int result = pcre2_match(code, text, subject.size(), 0, PCRE2_NOTEMPTY, matchData_.get(),
                           matchContext_.get());
  if (result == PCRE2_ERROR_JIT_STACKLIMIT) {
    result = pcre2_match(code, text, subject.size(), 0, PCRE2_NOTEMPTY | PCRE2_NO_JIT,
                         matchData_.get(), matchContext_.get());
  }
  if (result >= 0) return true;
  if (result != PCRE2_ERROR_NOMATCH) {
    compiled_[index].giveUp = result;
  }
  return false;
}

}  // namespace tekvino
