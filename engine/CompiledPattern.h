// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pcre2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/PatternEntry.h"

namespace tekvino {

// What matching one pattern against one title gave.
struct PatternMatch {
  enum class Kind : std::uint8_t { kNone, kFound, kGaveUp };
  Kind kind = Kind::kNone;
  std::size_t start = 0;  // the matched bytes, when found
  std::size_t end = 0;
  int giveUpCode = 0;  // PCRE2's error code, when it gave up
};

// One keyword or exclusion pattern compiled the one way the program matches titles: byte by
// byte in Windows-1250, without regard to case, an empty match not counting. Only ASCII letters
// fold case, unless Polish letters are to fold as well (PolskieLitery), through tables built
// for the code page. Only CR, LF and CRLF are newlines: byte 0x85 is "…" in Windows-1250,
// which Polish titles hold often, so `.` takes it and `$` does not stop before it, nor before
// a vertical tab or a form feed.
//
// PCRE2's match and depth limits hold one pattern on one title to about a millisecond: a
// pattern that reaches them (nested quantifiers on a long run of one letter) gives up there.
class CompiledPattern {
 public:
  // Throws PatternError for an empty or invalid pattern, with PCRE2's message and offset.
  CompiledPattern(const PatternEntry& pattern, bool polishLetters);

  // The first match anywhere in the subject.
  PatternMatch Match(std::string_view subject);
  // Compiles the pattern to machine code as well, for a pattern tried often; where that is
  // not available, matching goes on as before.
  void SpeedUp();

 private:
  struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
  };
  struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
  };

  std::unique_ptr<pcre2_code, CodeDeleter> code_;
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> matchData_;
};

// PCRE2's words for one of its error codes: "match limit exceeded".
std::string PcreMessage(int errorCode);

}  // namespace tekvino
