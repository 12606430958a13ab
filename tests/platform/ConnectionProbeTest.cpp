// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemConnectionProbe.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tekvino {
namespace {

using Reachability = QNetworkInformation::Reachability;

// Runs CountsAsConnected over the reachability values of QNetworkInformation and compares each
// answer with the table.
struct ReachabilityCase {
  const char* name;
  Reachability reachability;
  bool connected;
};

// Lets GoogleTest print the case by its name.
void PrintTo(const ReachabilityCase& test, std::ostream* out) { *out << test.name; }

// Only Disconnected counts as having no connection. Unknown counts as connected, or a system that
// cannot tell its state would never be taken as online; Local and Site count too, although neither
// promises access to the internet.
const ReachabilityCase kReachabilityCases[] = {
    {"NoNetworkAtAll", Reachability::Disconnected, false},
    {"UnknownAssumedConnected", Reachability::Unknown, true},
    {"LocalNetworkMayHoldFeeds", Reachability::Local, true},
    {"SiteMayHoldFeeds", Reachability::Site, true},
    {"Online", Reachability::Online, true},
};

class ReachabilityTest : public testing::TestWithParam<ReachabilityCase> {};

TEST_P(ReachabilityTest, OnlyNoNetworkStopsTheCycle) {
  EXPECT_EQ(CountsAsConnected(GetParam().reachability), GetParam().connected);
}

INSTANTIATE_TEST_SUITE_P(ConnectionProbe, ReachabilityTest, testing::ValuesIn(kReachabilityCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
