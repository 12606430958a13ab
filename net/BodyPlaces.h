// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tekvino {

// A few places for large bodies, so that a cycle of many large feeds does not hold all their
// bodies at once: a place is held from the download of a body until whoever reads it lets it
// go, on any thread. A request that finds every place taken stops reading its reply, and Qt
// then stops reading from the server until the request is told to ask again.
class BodyPlaces : public std::enable_shared_from_this<BodyPlaces> {
 public:
  // Freed when its last copy goes.
  using Place = std::shared_ptr<const void>;

  explicit BodyPlaces(int count) : free_(count) {}

  // A place, or none while every place is taken: resume then runs on the waiter's thread once
  // a place comes free, to ask again.
  Place Take(QObject* waiter, std::function<void()> resume);
  // The waiter asks no more; called before it goes.
  void StopWaiting(QObject* waiter);

 private:
  void Give();

  std::mutex mutex_;
  int free_;
  std::vector<std::pair<QObject*, std::function<void()>>> waiting_;
};

}  // namespace tekvino
