// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTime>

#include "common/FeedFailure.h"

namespace tekvino {

// How the updates stand, as the update cycle tells it: what happened, never how to say it.
// The layer that shows it picks the picture and the words.
struct CycleReport {
  // In the order of the tray's pictures.
  enum class Status { kFetched, kDownloading, kFeedFailed, kNoConnection };

  Status status = Status::kFetched;
  // kFetched: the time of day the cycle ended.
  QTime finishedAt{};
  // kFeedFailed: the first feed that failed in the cycle, by its label ("example: "), and why.
  QString failedFeed{};
  FeedFailure failure{};

  bool operator==(const CycleReport&) const = default;
};

}  // namespace tekvino
