// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pcre2.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PatternEntry.h"
#include "engine/PatternGiveUp.h"

namespace tekvino {

// An ordered list of keyword or exclusion patterns, matched against Windows-1250 titles
// byte by byte. Only ASCII letters fold case (PCRE2's own C-locale tables), and an empty
// match does not count. Only CR, LF and CRLF are newlines: byte 0x85 is "…" in Windows-1250,
// which Polish titles hold often, so `.` takes it and `$` does not stop before it, nor before
// a vertical tab or a form feed. Each pattern is compiled the first time it is tried and kept
// for the life of the list (one update cycle); a pattern never tried is never compiled, so a
// broken one far down the list stays silent until it is reached. A pattern tried often in
// one cycle (the first cycle after start-up meets every item of every feed) is also
// JIT-compiled; for a handful of new items that would cost more than it saves.
//
// PCRE2's match and depth limits hold one pattern on one title to about a millisecond: a
// pattern that reaches them (nested quantifiers on a long run of one letter) gives up, and
// from then on it counts as matching no title, so each runaway pattern costs at most one
// limit per cycle; the list remembers it for one report per cycle.
class PatternList {
 public:
  explicit PatternList(std::vector<PatternEntry> patterns);

  // The index of the first pattern, in list order, found anywhere in the subject; one that
  // gave up on this or an earlier subject is not found there. Throws PatternError for an empty or
  // invalid pattern when it is reached.
  std::optional<std::size_t> FirstMatch(std::string_view subject);

  const std::string& Pattern(std::size_t index) const { return patterns_[index].text; }
  // The patterns that gave up so far, in list order.
  std::vector<PatternGiveUp> GiveUps() const;

 private:
  struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
  };
  struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
  };
  struct CompileContextDeleter {
    void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
  };
  struct MatchContextDeleter {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
  };
  struct Compiled {
    std::unique_ptr<pcre2_code, CodeDeleter> code;  // empty until the pattern is first tried
    unsigned attempts = 0;
    int giveUp = 0;  // PCRE2's error code once it gave up; it is not tried again
  };

  const pcre2_code* Prepared(std::size_t index);
  bool Matches(std::size_t index, std::string_view subject);

  std::vector<PatternEntry> patterns_;
  std::vector<Compiled> compiled_;
  std::unique_ptr<pcre2_compile_context, CompileContextDeleter> compileContext_;
  std::unique_ptr<pcre2_match_context, MatchContextDeleter> matchContext_;
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> matchData_;
};

}  // namespace tekvino
