// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>

#include <optional>

#include "net/FeedDownloader.h"
#include "net/FetchResult.h"

namespace tekvino {

// Collects what a FeedDownloader reports, so tests can wait for it.
class FinishedFetches {
 public:
  explicit FinishedFetches(FeedDownloader& downloader);

  // Runs the event loop until id is reported; nothing when it is not reported in 20 s.
  std::optional<FetchResult> WaitFor(FeedDownloader::FetchId id);
  // Runs the event loop until count fetches have been reported (at most 20 s).
  bool WaitForCount(qsizetype count);

  QHash<FeedDownloader::FetchId, FetchResult> results;
  int reports = 0;
};

}  // namespace tekvino
