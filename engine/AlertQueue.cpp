// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AlertQueue.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <utility>

#include "engine/Settings.h"

namespace tekvino {

namespace {

// The minute an alert shows. Seconds are left out: feeds give minutes.
std::chrono::local_time<std::chrono::minutes> ShownMinute(DateTime value) {
  return std::chrono::floor<std::chrono::minutes>(value);
}

// Searches from the bar's end for the nearest alert of the same or a lower level and gives the
// place just after it. With levels 1, 2, 2, 4 waiting, a new 2 gets place 3: shown after the 4 but
// before the older 2s. Place 0 when all rank higher or none wait.
std::size_t ImportancePosition(const std::vector<Alert>& alerts, std::uint8_t level) {
  for (std::size_t i = alerts.size(); i > 0; --i) {
    if (alerts[i - 1].level <= level) return i;
  }
  return 0;
}

// The comparison is strict, so an alert of the same minute goes behind those waiting. With 10:00,
// 10:05, 10:05 in the queue, another 10:05 gets place 1.
std::size_t NewestPosition(const std::vector<Alert>& alerts, DateTime published) {
  const auto minute = ShownMinute(published);
  for (std::size_t i = alerts.size(); i > 0; --i) {
    if (ShownMinute(alerts[i - 1].published) < minute) return i;
  }
  return 0;
}

}  // namespace

QueueOrder QueueOrderOf(const Settings& settings) {
  // Importance wins when both settings are on.
  if (settings.importanceFirst) return QueueOrder::kImportanceFirst;
  if (settings.newestFirst) return QueueOrder::kNewestFirst;
  return QueueOrder::kArrival;
}

AlertQueue AlertQueue::InShowOrder(std::vector<Alert> alerts) {
  AlertQueue queue;
  for (Alert& alert : alerts) {
    // The set refuses a link it already holds, which drops the later duplicate; an empty link
    // skips the test.
    if (alert.link.empty() || queue.links_.insert(alert.link).second) {
      queue.alerts_.push_back(std::move(alert));
    }
  }
  // The input has the next alert first, the queue has it last.
  std::reverse(queue.alerts_.begin(), queue.alerts_.end());
  // The first to be shown counts as the earliest arrival.
  queue.nextArrival_ = queue.alerts_.size();
  queue.arrivals_.resize(queue.alerts_.size());
  // Numbered from the back: three alerts get 2, 1, 0 and the next to come gets 3.
  std::iota(queue.arrivals_.rbegin(), queue.arrivals_.rend(), std::uint64_t{0});
  return queue;
}

bool AlertQueue::Insert(Alert alert, QueueOrder order) {
  if (alert.DisplayText().empty()) return false;
  if (!alert.link.empty() && (alert.link == shownLink_ || links_.contains(alert.link))) {
    return false;
  }
  // Arrival order keeps 0, the far end, behind everything that waits.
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
  // The same place in both vectors, as an alert and its arrival number are matched by index alone.
  arrivals_.insert(arrivals_.begin() + static_cast<std::ptrdiff_t>(position), nextArrival_++);
  // Read back from the queue because the parameter has been moved from. An empty link enters the
  // set as well, but the test above ignores it.
  links_.insert(alerts_[position].link);
  return true;
}

// The places Insert gives, from the far end: importance first ranks by level, a later arrival
// nearer the bar among equals; newest first by the shown minute, an earlier arrival nearer the
// bar among equals; arrival order puts the earliest arrival nearest the bar.
void AlertQueue::Reorder(QueueOrder order) {
  // Sorts indices rather than alerts, so that one permutation can be applied to alerts_ and
  // arrivals_ alike. links_ needs no change, as the same alerts still wait.
  std::vector<std::size_t> places(alerts_.size());
  std::iota(places.begin(), places.end(), std::size_t{0});
  const auto farther = [&](std::size_t left, std::size_t right) {
    const Alert& a = alerts_[left];
    const Alert& b = alerts_[right];
    switch (order) {
      case QueueOrder::kImportanceFirst:
        if (a.level != b.level) return a.level < b.level;
        return arrivals_[left] < arrivals_[right];
      case QueueOrder::kNewestFirst:
        if (ShownMinute(a.published) != ShownMinute(b.published)) {
          return ShownMinute(a.published) < ShownMinute(b.published);
        }
        return arrivals_[left] > arrivals_[right];
      case QueueOrder::kArrival:
        break;
    }
    return arrivals_[left] > arrivals_[right];
  };
  // Arrival numbers are unique, so no two places tie and the unstable sort still gives one
  // definite order.
  std::sort(places.begin(), places.end(), farther);
  std::vector<Alert> alerts;
  std::vector<std::uint64_t> arrivals;
  alerts.reserve(places.size());
  arrivals.reserve(places.size());
  for (const std::size_t place : places) {
    alerts.push_back(std::move(alerts_[place]));
    arrivals.push_back(arrivals_[place]);
  }
  alerts_ = std::move(alerts);
  arrivals_ = std::move(arrivals);
}

std::optional<Alert> AlertQueue::TakeNext() {
  if (alerts_.empty()) return std::nullopt;
  Alert next = std::move(alerts_.back());
  alerts_.pop_back();
  arrivals_.pop_back();
  links_.erase(next.link);
  // The link moves from the waiting set to here, so Insert goes on refusing it until ReleaseShown
  // or until another alert is taken.
  shownLink_ = next.link;
  return next;
}

}  // namespace tekvino
