#pragma once

#include "app/LocaleInfo.h"
#include "app/TrayStatus.h"
#include "bench/app/FeedFarm.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "net/FeedDownloader.h"
#include "tests/support/FakeConnectionProbe.h"
#include "tests/support/FakeFullScreenProbe.h"

namespace tekvino {

// What an update cycle needs besides its lists, as the cycle benchmarks set it up: the clock
// at FeedFarm::Now(), default settings, no feeds yet.
struct CycleEnvironment {
  FeedDownloader downloader;
  FakeConnectionProbe connection;
  FakeFullScreenProbe fullScreen;
  TrayStatus tray;
  FixedClock clock{FeedFarm::Now()};
  Settings settings;
  FeedConfig config;
  LocaleInfo locale{'.', ':', PolishLocaleNames()};
};

}  // namespace tekvino
