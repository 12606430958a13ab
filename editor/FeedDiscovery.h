// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/FeedEntry.h"
#include "engine/FeedListAddition.h"
#include "net/FeedDownloader.h"

namespace tekvino {

// What the search's requests say they accept, which sets them apart from a cycle's.
inline constexpr char kDiscoveryAccept[] =
    "text/html, application/xhtml+xml, application/rss+xml, application/atom+xml, */*;q=0.8";

// Looks behind the feeds the user typed: each web address is downloaded, asynchronously, and a
// web page among them is searched for the feeds it advertises. Addresses that cannot be
// downloaded count as feeds.
class FeedDiscovery : public QObject {
  Q_OBJECT

 public:
  explicit FeedDiscovery(QObject* parent = nullptr);

  // Starts looking at the entries' addresses, after cancelling a search still running.
  void Start(const std::vector<FeedEntry>& entries);
  // Stops the search without a report.
  void Cancel();
  bool IsRunning() const { return !pending_.isEmpty(); }

 signals:
  // Every entry of the last Start, in its order, once all have answered.
  void finished(const std::vector<tekvino::DiscoveredPage>& pages);

 private:
  void Arrived(FeedDownloader::FetchId id, const FetchResult& result);

  SystemClock clock_;
  FeedDownloader downloader_{clock_};
  std::vector<DiscoveredPage> pages_;
  QHash<FeedDownloader::FetchId, std::size_t> pending_;
};

}  // namespace tekvino
