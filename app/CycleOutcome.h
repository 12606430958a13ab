// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

#include "common/CycleReport.h"
#include "common/FeedFailure.h"
#include "engine/Admission.h"
#include "engine/FeedEntry.h"

namespace tekvino {

// What one update cycle comes to, gathered as it goes: the first feed that failed, whether
// anything was queued, and the date texts no layout recognised, each once.
class CycleOutcome {
 public:
  void Clear();

  void FeedFailed(const FeedEntry& feed, const FeedFailure& failure);
  // The date text, in the user's characters, when no layout recognised the item's date.
  std::optional<QString> ItemAdmitted(const Admission& admission);

  // The report of a cycle that went through its feeds and ended at finishedAt.
  CycleReport Report(QTime finishedAt) const;
  bool AnyQueued() const { return anyQueued_; }
  QStringList TakeUnrecognisedDates();

 private:
  CycleReport report_;  // the first failure, once there is one
  bool anyQueued_ = false;
  QStringList unrecognisedDates_;
};

}  // namespace tekvino
