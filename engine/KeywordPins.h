// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tekvino {

// A title the user pinned with the level the lists must give it ("this one: critical", "this
// one: never", which is 0): a check that an edit of the lists keeps what already works.
struct KeywordPin {
  std::string title;  // Windows-1250
  std::uint8_t level = 0;

  bool operator==(const KeywordPin&) const = default;
};

// The pins' file, kept beside config.ini: UTF-8, a pin a line, "LEVEL<TAB>TITLE". Lines that
// are not such a pin are passed over.
std::vector<KeywordPin> ReadKeywordPins(std::string_view text);
std::string WriteKeywordPins(const std::vector<KeywordPin>& pins);

}  // namespace tekvino
