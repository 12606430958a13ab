// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QProcess>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/FeedEntry.h"
namespace tekvino {

// What a FeedFarm serves.
struct FarmShape {
  int feeds = 0;
  int itemsPerFeed = 0;
  std::chrono::milliseconds answerAfter{0};
  QDateTime hour;
  qsizetype bodyBytes = 0;  // 0: as long as the items make it
};

// A FeedFarm served by a child process, this executable started again, so that the server's
// memory does not count in this process's. The child serves until this ends.
class FarmProcess {
 public:
  explicit FarmProcess(const FarmShape& shape);
  ~FarmProcess();
  FarmProcess(const FarmProcess&) = delete;
  FarmProcess& operator=(const FarmProcess&) = delete;

  // The feeds' entries; empty when the server could not be started.
  const std::vector<FeedEntry>& Entries() const { return entries_; }
  // A warm-up feed that answers at once.
  const FeedEntry& WarmUpEntry() const { return warmUpEntry_; }
  // Stops the server and waits for its end.
  void Stop();

  // Called first in main: when this process was started as the server, serves the farm until
  // the parent ends and returns the exit status.
  static std::optional<int> ServeIfAsked(int argc, char** argv);

 private:
  QProcess server_;
  std::vector<FeedEntry> entries_;
  FeedEntry warmUpEntry_;
};

}  // namespace tekvino
