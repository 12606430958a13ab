// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PatternError.h"

#include <utility>

namespace tekvino {

namespace {

std::string Describe(const PatternEntry& pattern, std::optional<std::size_t> offset,
                     const std::string& message) {
  // An empty pattern has no text to quote, so the message leads: "message at [alert3] 2".
  // Otherwise the name comes first: Pattern "a(" at [alert3] 2, offset 2: message.
  if (pattern.text.empty()) {
    const std::string place = PlaceOf(pattern);
    return place.empty() ? message : message + " at " + place;
  }
  std::string text = NameOf(pattern);
  if (offset) text += ", offset " + std::to_string(*offset);
  return text + ": " + message;
}

}  // namespace

PatternError::PatternError(PatternEntry pattern, std::optional<std::size_t> offset, int code,
                           std::string message)
    : std::runtime_error(Describe(pattern, offset, message)),
      pattern_(std::move(pattern)),
      offset_(offset),
      code_(code),
      message_(std::move(message)) {}

}  // namespace tekvino
