// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CompiledPattern.h"

#include <array>
#include <cstdint>
#include <new>

#include "engine/CharacterTables.h"
#include "engine/PatternError.h"

namespace tekvino {
namespace {

// Measured on titles of up to 600 bytes: reaching the match limit costs about 1.3 ms in the
// interpreter and 0.2 ms under JIT (PCRE2's defaults, 10,000,000 each, cost 120 ms and 20 ms).
// Sensible patterns on a 300-byte title stay below a thousand steps and a depth of a few
// hundred (one per character of a repeated group), so neither limit is near them. The depth
// limit also keeps the interpreter's backtracking memory to a megabyte or two.
constexpr std::uint32_t kMatchLimit = 100'000;
constexpr std::uint32_t kDepthLimit = 10'000;

struct CompileContextDeleter {
  void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
};
struct MatchContextDeleter {
  void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};
using CompileContext = std::unique_ptr<pcre2_compile_context, CompileContextDeleter>;
using MatchContext = std::unique_ptr<pcre2_match_context, MatchContextDeleter>;

CompileContext MakeCompileContext(bool polishLetters) {
  CompileContext context(pcre2_compile_context_create(nullptr));
  if (!context) throw std::bad_alloc();
  pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
  if (polishLetters) pcre2_set_character_tables(context.get(), PolishLetterTables());
  return context;
}

// Both are only read once made, so every pattern of every list shares them.
pcre2_compile_context* CompileContextFor(bool polishLetters) {
  static const CompileContext asciiOnly = MakeCompileContext(false);
  static const CompileContext withPolish = MakeCompileContext(true);
  return polishLetters ? withPolish.get() : asciiOnly.get();
}

pcre2_match_context* LimitedMatchContext() {
  static const MatchContext context = [] {
    MatchContext made(pcre2_match_context_create(nullptr));
    if (!made) throw std::bad_alloc();
    pcre2_set_match_limit(made.get(), kMatchLimit);
    pcre2_set_depth_limit(made.get(), kDepthLimit);
    return made;
  }();
  return context.get();
}

}  // namespace

std::string PcreMessage(int errorCode) {
  std::array<PCRE2_UCHAR, 256> buffer{};
  const int length = pcre2_get_error_message(errorCode, buffer.data(), buffer.size());
  if (length < 0) return "PCRE2 error " + std::to_string(errorCode);
  return std::string(reinterpret_cast<const char*>(buffer.data()),
                     static_cast<std::size_t>(length));
}

CompiledPattern::CompiledPattern(const PatternEntry& pattern, bool polishLetters) {
  if (pattern.text.empty()) throw PatternError(pattern, std::nullopt, 0, "No pattern was set");
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  code_.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.text.data()), pattern.text.size(),
                            PCRE2_CASELESS, &errorCode, &errorOffset,
                            CompileContextFor(polishLetters)));
  if (!code_) throw PatternError(pattern, errorOffset, errorCode, PcreMessage(errorCode));
  matchData_.reset(pcre2_match_data_create(1, nullptr));
  if (!matchData_) throw std::bad_alloc();
}

PatternMatch CompiledPattern::Match(std::string_view subject) {
  static constexpr char kEmpty[] = "";
  const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.empty() ? kEmpty : subject.data());
  int result = pcre2_match(code_.get(), text, subject.size(), 0, PCRE2_NOTEMPTY, matchData_.get(),
                           LimitedMatchContext());
  if (result == PCRE2_ERROR_JIT_STACKLIMIT) {
    result = pcre2_match(code_.get(), text, subject.size(), 0, PCRE2_NOTEMPTY | PCRE2_NO_JIT,
                         matchData_.get(), LimitedMatchContext());
  }
  if (result >= 0) {
    const PCRE2_SIZE* span = pcre2_get_ovector_pointer(matchData_.get());
    return {.kind = PatternMatch::Kind::kFound, .start = span[0], .end = span[1]};
  }
  if (result == PCRE2_ERROR_NOMATCH) return {};
  return {.kind = PatternMatch::Kind::kGaveUp, .giveUpCode = result};
}

void CompiledPattern::SpeedUp() { pcre2_jit_compile(code_.get(), PCRE2_JIT_COMPLETE); }

}  // namespace tekvino
