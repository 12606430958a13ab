// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/LocaleInfo.h"
#include "bench/app/FeedFarm.h"
#include "engine/Clock.h"
#include "engine/KeywordLists.h"
#include "engine/Settings.h"
#include "net/FeedDownloader.h"
#include "tests/support/FakeConnectionProbe.h"
#include "tests/support/FakeFullScreenProbe.h"

namespace tekvino {

// What an update cycle needs, as the cycle benchmarks set it up: the clock at FeedFarm::Now(),
// default settings, no feeds yet and no patterns.
struct CycleEnvironment {
  FixedClock clock{FeedFarm::Now()};
  FeedDownloader downloader{clock};
  FakeConnectionProbe connection;
  FakeFullScreenProbe fullScreen;
  Settings settings;
  FeedConfig config;
  KeywordLists keywords;
  LocaleInfo locale{'.', ':', PolishLocaleNames()};
};

}  // namespace tekvino
