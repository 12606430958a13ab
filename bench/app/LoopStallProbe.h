// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

namespace tekvino {

// Ticks on the event loop at a fixed interval and keeps the longest gap between two ticks:
// how long the loop was kept from doing anything else, such as animating the bar.
class LoopStallProbe {
 public:
  explicit LoopStallProbe(std::chrono::milliseconds interval);

  void Start();
  void Stop() { timer_.stop(); }
  // The longest gap beyond the interval; zero when the loop never stalled.
  std::chrono::microseconds LongestStall() const;
  int Ticks() const { return ticks_; }

 private:
  void Tick();

  std::chrono::milliseconds interval_;
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 lastTickNs_ = 0;
  qint64 longestGapNs_ = 0;
  int ticks_ = 0;
};

}  // namespace tekvino
