// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PatternGiveUp.h"

namespace tekvino {
namespace {

constexpr std::size_t kNamed = 10;
// Longer patterns are cut, so each stays on a line or two of a message box.
constexpr std::size_t kLongestShown = 100;

}  // namespace

std::string DescribeGiveUps(const std::vector<PatternGiveUp>& giveUps) {
  std::string text =
      "Some titles were too hard for these patterns; they count as matching no title until the "
      "next update:";
  for (std::size_t index = 0; index < giveUps.size() && index < kNamed; ++index) {
    PatternEntry shown = giveUps[index].pattern;
    if (shown.text.size() > kLongestShown) {
      shown.text.resize(kLongestShown);
      shown.text += '\x85';  // "…"
    }
    text += '\n' + NameOf(shown) + " (" + giveUps[index].reason + ")";
  }
  if (giveUps.size() > kNamed) {
    text += "\n\x85 i " + std::to_string(giveUps.size() - kNamed) + " innych";
  }
  return text;
}

}  // namespace tekvino
