// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace tekvino {

// A layout a publication date may be written in, and the token format that reads it.
struct DateLayout {
  const char* pattern;
  std::string_view format;
  // A one-digit day gets a leading zero so that the two-digit format reads it.
  bool padDay = false;
};

// The first of the 17 layouts the program recognises that text is written in; empty when it
// is written in none. Not for use from more than one thread.
std::optional<DateLayout> DateLayoutOf(std::string_view text);

}  // namespace tekvino
