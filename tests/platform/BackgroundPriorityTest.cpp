// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundPriority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace tekvino {
namespace {

int NiceOf(pid_t thread) { return getpriority(PRIO_PROCESS, static_cast<id_t>(thread)); }

TEST(BackgroundPriorityTest, LowersOnlyTheCallingThread) {
  const int before = NiceOf(gettid());
  int worker = before;
  std::thread background([&worker] {
    LowerThisThreadsPriority();
    worker = NiceOf(gettid());
  });
  background.join();
  EXPECT_GE(worker, 10);
  // The interface thread keeps its priority however many readings ran.
  EXPECT_EQ(NiceOf(gettid()), before);
}

}  // namespace
}  // namespace tekvino
