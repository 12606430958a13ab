// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReadLater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tekvino {
namespace {

// The first link is added again at the end and must keep its first position, neither repeated nor
// moved behind the second.
TEST(ReadLaterTest, KeepsEachLinkOnceInTheOrderItWasPutAside) {
  ReadLater later;
  for (const char* link : {"http://example.pl/1", "http://example.pl/2", "http://example.pl/1"}) {
    later.Add(link);
  }
  EXPECT_EQ(later.Links(),
            (std::vector<std::string>{"http://example.pl/1", "http://example.pl/2"}));
}

// Removing from the middle must keep the order of the others, and an unknown link must change
// nothing.
TEST(ReadLaterTest, RemovesOnlyTheLinkGivenAndIgnoresOneNotThere) {
  ReadLater later;
  later.Add("http://example.pl/1");
  later.Add("http://example.pl/2");
  later.Add("http://example.pl/3");
  later.Remove("http://example.pl/2");
  later.Remove("http://example.pl/nie-ma");
  EXPECT_EQ(later.Links(),
            (std::vector<std::string>{"http://example.pl/1", "http://example.pl/3"}));
  // Taking out the remaining two links leaves nothing behind, which Empty has to report.
  later.Remove("http://example.pl/1");
  later.Remove("http://example.pl/3");
  EXPECT_TRUE(later.Empty());
}

}  // namespace
}  // namespace tekvino
