// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CycleOutcome.h"

#include <utility>

#include "common/QtText.h"

namespace tekvino {

// Folds the events of one cycle into a single report: failures and admitted items come in one at a
// time, and Report is made from what they left. Clear must come between cycles, or an earlier
// failure would still be the one reported.
void CycleOutcome::Clear() { *this = CycleOutcome(); }

void CycleOutcome::FeedFailed(const FeedEntry& feed, const FeedFailure& failure) {
  if (report_.status == CycleReport::Status::kFeedFailed) return;
  report_ = {.status = CycleReport::Status::kFeedFailed,
             .failedFeed = FromWin1250(feed.Label()),
             .failure = failure};
}

std::optional<QString> CycleOutcome::ItemAdmitted(const Admission& admission) {
  if (admission.outcome == Admission::Outcome::kQueued) anyQueued_ = true;
  if (!admission.unrecognisedDate) return std::nullopt;
  const QString text = FromWin1250(*admission.unrecognisedDate);
  if (!unrecognisedDates_.contains(text)) unrecognisedDates_.append(text);
  // Returned even when the list already holds it, so the caller hears of each such item while the
  // list keeps the text once.
  return text;
}

CycleReport CycleOutcome::Report(QTime finishedAt) const {
  CycleReport report = report_;
  // After a failure the report goes out without this finishing time.
  if (report.status == CycleReport::Status::kFetched) report.finishedAt = finishedAt;
  return report;
}

QStringList CycleOutcome::TakeUnrecognisedDates() { return std::exchange(unrecognisedDates_, {}); }

}  // namespace tekvino
