// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Alert.h"

namespace tekvino {

enum class QueueOrder { kImportanceFirst, kNewestFirst, kArrival };

struct Settings;

// The order the menu's radio items ask for; read at every insertion.
QueueOrder QueueOrderOf(const Settings& settings);

// Alerts waiting for the bar. The next alert to show is the one at the back.
class AlertQueue {
 public:
  // A queue that shows these alerts in their order, the first of them next.
  static AlertQueue InShowOrder(std::vector<Alert> alerts);

  // Inserts where the order puts it; an alert with an empty display text is not queued.
  void Insert(Alert alert, QueueOrder order);
  // Puts the waiting alerts where the order would have put them had it been in force when
  // each came, so that the queue never mixes two orders.
  void Reorder(QueueOrder order);
  std::optional<Alert> TakeNext();
  std::size_t Size() const { return alerts_.size(); }
  bool Empty() const { return alerts_.empty(); }
  void Clear() {
    alerts_.clear();
    arrivals_.clear();
  }
  // Index 0 is the far end; the last entry is shown next.
  const std::vector<Alert>& Entries() const { return alerts_; }

 private:
  std::vector<Alert> alerts_;
  // When each alert came, counted from the queue's start, beside it.
  std::vector<std::uint64_t> arrivals_;
  std::uint64_t nextArrival_ = 0;
};

}  // namespace tekvino
