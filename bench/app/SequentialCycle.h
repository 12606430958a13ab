// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Admission.h"
#include "net/FeedDownloader.h"

namespace tekvino {

// The cycle as the program used to run it: each feed is requested only after the one before
// it has been downloaded and processed. The items are judged exactly as UpdateCycle judges
// them; only the waiting differs.
class SequentialCycle {
 public:
  explicit SequentialCycle(FeedDownloader& downloader) : downloader_(downloader) {}

  // The number of alerts queued.
  std::size_t Run(const std::vector<FeedEntry>& entries, AdmissionContext& context);

 private:
  FetchResult Download(const std::string& url);

  FeedDownloader& downloader_;
};

}  // namespace tekvino
