#include "engine/AlertQueue.h"

#include <chrono>
#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/Settings.h"

namespace tekvino {

namespace {

// The minute an alert shows. Seconds are left out: feeds give minutes.
std::chrono::local_time<std::chrono::minutes> ShownMinute(DateTime value) {
  return std::chrono::floor<std::chrono::minutes>(value);
}

std::size_t ImportancePosition(const std::vector<Alert>& alerts, std::uint8_t level) {
  for (std::size_t i = alerts.size(); i > 0; --i) {
    if (alerts[i - 1].level <= level) return i;
  }
  return 0;
}

std::size_t NewestPosition(const std::vector<Alert>& alerts, DateTime published) {
  const auto minute = ShownMinute(published);
  for (std::size_t i = alerts.size(); i > 0; --i) {
    if (ShownMinute(alerts[i - 1].published) < minute) return i;
  }
  return 0;
}

}  // namespace

QueueOrder QueueOrderOf(const Settings& settings) {
  if (settings.importanceFirst) return QueueOrder::kImportanceFirst;
  if (settings.newestFirst) return QueueOrder::kNewestFirst;
  return QueueOrder::kArrival;
}

AlertQueue AlertQueue::InShowOrder(std::vector<Alert> alerts) {
  AlertQueue queue;
  queue.alerts_.assign(std::make_move_iterator(alerts.rbegin()),
                       std::make_move_iterator(alerts.rend()));
  return queue;
}

void AlertQueue::Insert(Alert alert, QueueOrder order) {
  if (alert.DisplayText().empty()) return;
  std::size_t position = 0;
  switch (order) {
    case QueueOrder::kImportanceFirst:
      position = ImportancePosition(alerts_, alert.level);
      break;
    case QueueOrder::kNewestFirst:
      position = NewestPosition(alerts_, alert.published);
      break;
    case QueueOrder::kArrival:
      break;
  }
  alerts_.insert(alerts_.begin() + static_cast<std::ptrdiff_t>(position), std::move(alert));
}

std::optional<Alert> AlertQueue::TakeNext() {
  if (alerts_.empty()) return std::nullopt;
  Alert next = std::move(alerts_.back());
  alerts_.pop_back();
  return next;
}

}  // namespace tekvino
