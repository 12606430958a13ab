#include "engine/PatternList.h"

#include <array>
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

}  // namespace

PatternList::PatternList(std::vector<std::string> patterns)
    : patterns_(std::move(patterns)),
      compiled_(patterns_.size()),
      compileContext_(pcre2_compile_context_create(nullptr)),
      matchData_(pcre2_match_data_create(1, nullptr)) {
  if (!compileContext_ || !matchData_) throw std::bad_alloc();
  pcre2_set_newline(compileContext_.get(), PCRE2_NEWLINE_ANYCRLF);
}

std::optional<std::size_t> PatternList::FirstMatch(std::string_view subject) {
  for (std::size_t index = 0; index < patterns_.size(); ++index) {
    if (Matches(index, subject)) return index;
  }
  return std::nullopt;
}

const pcre2_code* PatternList::Prepared(std::size_t index) {
  Compiled& compiled = compiled_[index];
  if (!compiled.code) {
    const std::string& pattern = patterns_[index];
    if (pattern.empty()) throw PatternError(pattern, std::nullopt, "No pattern was set");
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    compiled.code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                      PCRE2_CASELESS, &errorCode, &errorOffset,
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
  const pcre2_code* code = Prepared(index);
  static constexpr char kEmpty[] = "";
  const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.empty() ? kEmpty : subject.data());
  int result =
      pcre2_match(code, text, subject.size(), 0, PCRE2_NOTEMPTY, matchData_.get(), nullptr);
  if (result == PCRE2_ERROR_JIT_STACKLIMIT) {
    result = pcre2_match(code, text, subject.size(), 0, PCRE2_NOTEMPTY | PCRE2_NO_JIT,
                         matchData_.get(), nullptr);
  }
  if (result >= 0) return true;
  if (result == PCRE2_ERROR_NOMATCH) return false;
  throw PatternError(patterns_[index], std::nullopt, PcreMessage(result));
}

}  // namespace tekvino
