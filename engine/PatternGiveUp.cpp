#include "engine/PatternGiveUp.h"

namespace tekvino {

std::string DescribeGiveUps(const std::vector<PatternGiveUp>& giveUps) {
  std::string text =
      "Some titles were too hard for these patterns and count as not matching them: ";
  for (std::size_t index = 0; index < giveUps.size(); ++index) {
    const PatternGiveUp& giveUp = giveUps[index];
    if (index > 0) text += "; ";
    text += NameOf(giveUp.pattern) + " (" + giveUp.reason + ", " + std::to_string(giveUp.titles) +
            (giveUp.titles == 1 ? " title)" : " titles)");
  }
  return text;
}

}  // namespace tekvino
