// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace tekvino {

// The lines that frame the state file: its first line, the headings of its sections in the
// order they stand, and its last line.

inline constexpr std::string_view kStateFirstLinePrefix = "Tekvino state ";

enum class StateSection { kFeeds, kWaiting, kReadLater, kSeen, kTitles };

// A file of version 1 ends with the seen links.
inline constexpr std::array<std::pair<std::string_view, StateSection>, 5> kStateHeadings = {
    {{"[feeds]", StateSection::kFeeds},
     {"[waiting]", StateSection::kWaiting},
     {"[read later]", StateSection::kReadLater},
     {"[seen]", StateSection::kSeen},
     {"[titles]", StateSection::kTitles}}};

static_assert([] {
  for (std::size_t index = 0; index < kStateHeadings.size(); ++index) {
    if (static_cast<std::size_t>(kStateHeadings[index].second) != index) return false;
  }
  return true;
}());

constexpr std::string_view HeadingOf(StateSection section) {
  return kStateHeadings[static_cast<std::size_t>(section)].first;
}

inline constexpr std::string_view kStateEnd = "[end]";

}  // namespace tekvino
