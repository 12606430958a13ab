// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/PatternEntry.h"

namespace tekvino {

// A keyword or exclusion pattern that cannot be used: empty or not a valid regular
// expression. It ends the update cycle and is shown to the user, who has to mend config.ini
// at the place the message names.
class PatternError : public std::runtime_error {
 public:
  // The code is PCRE2's error number, 0 for an empty pattern, which PCRE2 is never asked about.
  PatternError(PatternEntry pattern, std::optional<std::size_t> offset, int code,
               std::string message);

  const std::string& Pattern() const { return pattern_.text; }
  // Where config.ini holds it: "[alert3] 2".
  std::string Place() const { return PlaceOf(pattern_); }
  // Where in the pattern compiling failed; none for an empty pattern.
  std::optional<std::size_t> Offset() const { return offset_; }
  int Code() const { return code_; }
  // PCRE2's English words for the code.
  const std::string& Message() const { return message_; }

 private:
  PatternEntry pattern_;
  std::optional<std::size_t> offset_;
  int code_;
  std::string message_;
};

}  // namespace tekvino
