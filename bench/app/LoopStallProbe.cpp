// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/app/LoopStallProbe.h"

#include <algorithm>

namespace tekvino {

// Measures how late the event loop runs a repeating timer. Start clears the figures and restarts
// the clock, each tick keeps the longest gap so far, and LongestStall takes the interval off it.
// Only ticks record gaps, so time after the last one is not counted.
LoopStallProbe::LoopStallProbe(std::chrono::milliseconds interval) : interval_(interval) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(interval_);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

void LoopStallProbe::Start() {
  ticks_ = 0;
  longestGapNs_ = 0;
  clock_.start();
  lastTickNs_ = 0;
  timer_.start();
}

void LoopStallProbe::Tick() {
  const qint64 now = clock_.nsecsElapsed();
  // The first gap is measured from Start, as lastTickNs_ is then zero.
  longestGapNs_ = std::max(longestGapNs_, now - lastTickNs_);
  lastTickNs_ = now;
  ++ticks_;
}

std::chrono::microseconds LoopStallProbe::LongestStall() const {
  // With a 10 ms interval, a longest gap of 34 ms is a stall of 24 ms; a negative difference
  // becomes zero.
  const auto stall = std::chrono::nanoseconds(longestGapNs_) - interval_;
  return std::max(std::chrono::duration_cast<std::chrono::microseconds>(stall),
                  std::chrono::microseconds(0));
}

}  // namespace tekvino
