#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace tekvino {

// A keyword or exclusion pattern that cannot be used: empty, not a valid regular expression,
// or one that PCRE2 gave up on while matching. It ends the update cycle and is shown to the
// user, who has to mend config.ini.
class PatternError : public std::runtime_error {
 public:
  PatternError(std::string pattern, std::optional<std::size_t> offset, std::string message);

  const std::string& Pattern() const { return pattern_; }
  // Where in the pattern compiling failed; none for an empty pattern or a failed match.
  std::optional<std::size_t> Offset() const { return offset_; }
  const std::string& Message() const { return message_; }

 private:
  std::string pattern_;
  std::optional<std::size_t> offset_;
  std::string message_;
};

}  // namespace tekvino
