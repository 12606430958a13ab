// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <string>
#include <vector>

#include "app/ArrivedFeed.h"
#include "app/BodyReaders.h"
#include "engine/FeedEntry.h"
#include "net/FeedDownloader.h"
#include "net/FetchResult.h"

namespace tekvino {

// The downloads of one update cycle: every feed of the list is asked for at once, the requests
// started a few milliseconds' worth at a time in list order, and each answer is read into items
// on a worker thread as soon as it arrives. Each feed is told by its place in the list, in
// whatever order the servers answer.
class FeedFetches : public QObject {
  Q_OBJECT

 public:
  explicit FeedFetches(FeedDownloader& downloader, QObject* parent = nullptr);

  void Start(const std::vector<FeedEntry>& feeds, FeedDownloader::Condition condition);
  // Starts nothing more, aborts every download and drops every reading: nothing of these
  // feeds arrives any more.
  void StopAll();

 signals:
  // The feed at index in the list: its items, its failure, or that it did not change.
  void arrived(std::size_t index, const tekvino::ArrivedFeed& feed);

 private:
  void StartNext();
  void Answered(FeedDownloader::FetchId id, const FetchResult& result);

  FeedDownloader& downloader_;
  std::vector<std::string> addresses_;  // of the feeds, in list order
  FeedDownloader::Condition condition_ = FeedDownloader::Condition::kIfChanged;
  std::size_t nextToFetch_ = 0;
  // Starts the next downloads after an event-loop turn.
  QTimer fetchTimer_;
  QHash<FeedDownloader::FetchId, std::size_t> fetches_;
  BodyReaders readers_;
};

}  // namespace tekvino
