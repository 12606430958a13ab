// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Alert.h"

namespace tekvino {

enum class QueueOrder { kImportanceFirst, kNewestFirst, kArrival };

struct Settings;

// The order the menu's radio items ask for; read at every insertion.
QueueOrder QueueOrderOf(const Settings& settings);

// Alerts waiting for the bar, each link at most once (alerts without a link are all different).
// The next alert to show is the one at the back; the one taken last stands on the bar until it
// is released.
class AlertQueue {
 public:
  // A queue that shows these alerts in their order, the first of them next; of alerts with
  // the same link, the first stays.
  static AlertQueue InShowOrder(std::vector<Alert> alerts);

  // Inserts where the order puts it and says whether it did. An alert with an empty display
  // text is not queued, nor one whose link already waits or stands unread on the bar: that
  // one keeps its place.
  bool Insert(Alert alert, QueueOrder order);
  // Puts the waiting alerts where the order would have put them had it been in force when
  // each came, so that the queue never mixes two orders.
  void Reorder(QueueOrder order);
  // The next alert, which from now on stands on the bar.
  std::optional<Alert> TakeNext();
  // The alert taken last has been read: its link may be queued again.
  void ReleaseShown() { shownLink_.reset(); }
  std::size_t Size() const { return alerts_.size(); }
  bool Empty() const { return alerts_.empty(); }
  // Every waiting alert goes; the one on the bar stays until it is released.
  void Clear() {
    alerts_.clear();
    arrivals_.clear();
    links_.clear();
  }
  // Index 0 is the far end; the last entry is shown next.
  const std::vector<Alert>& Entries() const { return alerts_; }

 private:
  std::vector<Alert> alerts_;
  // When each alert came, counted from the queue's start, beside it.
  std::vector<std::uint64_t> arrivals_;
  std::uint64_t nextArrival_ = 0;
  std::unordered_set<std::string> links_;  // of the waiting alerts
  std::optional<std::string> shownLink_;
};

}  // namespace tekvino
