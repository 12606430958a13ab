// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/BodyPlaces.h"

#include <algorithm>

namespace tekvino {

BodyPlaces::Place BodyPlaces::Take(QObject* waiter, std::function<void()> resume) {
  const std::lock_guard lock(mutex_);
  const auto waiting = std::ranges::find(waiting_, waiter, &decltype(waiting_)::value_type::first);
  if (free_ == 0) {
    if (waiting == waiting_.end()) waiting_.emplace_back(waiter, std::move(resume));
    return nullptr;
  }
  if (waiting != waiting_.end()) waiting_.erase(waiting);
  --free_;
  return Place(this, [self = shared_from_this()](const void*) { self->Give(); });
}

void BodyPlaces::StopWaiting(QObject* waiter) {
  const std::lock_guard lock(mutex_);
  std::erase_if(waiting_, [waiter](const auto& waiting) { return waiting.first == waiter; });
}

void BodyPlaces::Give() {
  const std::lock_guard lock(mutex_);
  ++free_;
  // Every waiter asks again, so that one gone meanwhile leaves the place to the others. Held
  // under the lock, a waiter cannot go while it is told.
  for (auto& [waiter, resume] : std::exchange(waiting_, {})) {
    QMetaObject::invokeMethod(waiter, std::move(resume), Qt::QueuedConnection);
  }
}

}  // namespace tekvino
