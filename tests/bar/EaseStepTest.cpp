// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/EaseStep.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tekvino {
namespace {

struct EaseCase {
  float current;
  float target;
  float step;
  bool moved;
  float after;
};

TEST(EaseStepTest, MovesOneStepOrSnapsOntoTheTarget) {
  const EaseCase cases[] = {
      {1081, 1043, 4, true, 1077},  // rising
      {1043, 1081, 4, true, 1047},  // going down
      {1044, 1043, 0, true, 1043},  // a step below one pixel counts as one
      {1042, 1043, 0.2F, true, 1043},  {1043, 1043, 0, false, 1043},  // arrived
      {1043.5F, 1043, 1, false, 1043},  // within the tolerance: snapped onto the target
      {100.4F, 90, 3, true, 97},        // the result is a whole number
      {100.5F, 90, 2, true, 98},        // halves go to the even neighbour
  };
  for (const EaseCase& row : cases) {
    float current = row.current;
    EXPECT_EQ(EaseStep(current, row.target, row.step, 1.0F), row.moved) << row.current;
    EXPECT_FLOAT_EQ(current, row.after) << row.current;
  }
}

// The slide timer's use: an eighth of the remaining whole-pixel distance per tick.
std::vector<int> Moves(int from, int to) {
  std::vector<int> moves;
  int top = from;
  auto current = static_cast<float>(top);
  while (
      EaseStep(current, static_cast<float>(to), static_cast<float>(std::abs(top - to) / 8), 1.0F)) {
    const auto next = static_cast<int>(current);
    moves.push_back(std::abs(next - top));
    top = next;
  }
  return moves;
}

TEST(EaseStepTest, SlowsDownTowardTheTargetAndNeverPassesIt) {
  struct SlideCase {
    int from;
    int to;
    std::vector<int> moves;
  };
  const std::vector<int> fifteenOnes(15, 1);
  std::vector<int> seventyEight = {9, 8, 7, 6, 6, 5, 4, 4, 3, 3, 2, 2, 2, 2};
  seventyEight.insert(seventyEight.end(), fifteenOnes.begin(), fifteenOnes.end());
  std::vector<int> thirtyEight = {4, 4, 3, 3, 3, 2, 2, 2};
  thirtyEight.insert(thirtyEight.end(), fifteenOnes.begin(), fifteenOnes.end());
  const SlideCase cases[] = {
      {1081, 1003, seventyEight}, {1003, 1081, seventyEight}, {1081, 1043, thirtyEight},
      {1081, 1080, {1}},          {1081, 1081, {}},
  };
  for (const SlideCase& row : cases) {
    EXPECT_EQ(Moves(row.from, row.to), row.moves) << row.from << " to " << row.to;
  }
}

}  // namespace
}  // namespace tekvino
