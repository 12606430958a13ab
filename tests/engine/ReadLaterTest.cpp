// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReadLater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tekvino {
namespace {

struct ReadLaterCase {
  int links;
};

class ReadLaterTest : public ::testing::TestWithParam<ReadLaterCase> {};

TEST_P(ReadLaterTest, GivesEveryLinkLastAddedFirstAndEmptiesTheList) {
  ReadLater later;
  std::vector<std::string> expected;
  for (int i = 0; i < GetParam().links; ++i) {
    const std::string link = "http://example.pl/" + std::to_string(i);
    later.Add(link);
    expected.insert(expected.begin(), link);
  }
  EXPECT_EQ(later.TakeAllNewestFirst(), expected);
  EXPECT_TRUE(later.Empty());
  EXPECT_TRUE(later.TakeAllNewestFirst().empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, ReadLaterTest,
                         ::testing::Values(ReadLaterCase{0}, ReadLaterCase{1}, ReadLaterCase{3},
                                           ReadLaterCase{256}, ReadLaterCase{257},
                                           ReadLaterCase{1000}));

}  // namespace
}  // namespace tekvino
