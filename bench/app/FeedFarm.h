// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <chrono>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/FeedEntry.h"
#include "tests/support/HttpTestServer.h"

namespace tekvino {

// Feeds served from loopback, each from a port of its own (Qt opens at most 6 connections to
// one host and port, which would queue the requests of a cycle behind each other). Every feed
// has its own items, published one a minute from the start of the given hour: by default an
// hour whose items are all young enough to be admitted at Now(). A document may be padded to a
// given size with a long channel description before its items, which every reading walks through.
class FeedFarm {
 public:
  // kEtag: every feed carries an ETag and answers 304 to a request that sends it back.
  enum class Validators { kNone, kEtag };

  FeedFarm(int feeds, int itemsPerFeed, std::chrono::milliseconds answerAfter,
           const QDateTime& hour = DefaultHour(), Validators validators = Validators::kNone,
           qsizetype bodyBytes = 0);

  // Empty when the server could not open enough ports.
  const std::vector<FeedEntry>& Entries() const { return entries_; }
  // A warm-up feed that answers at once.
  const FeedEntry& WarmUpEntry() const { return warmUpEntry_; }
  static DateTime Now();
  static QDateTime DefaultHour();

 private:
  HttpTestServer server_;
  std::vector<FeedEntry> entries_;
  FeedEntry warmUpEntry_;
};

}  // namespace tekvino
