// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <functional>

namespace tekvino {

class GradientBackground;

// The pulse of the bar's background while the bar is up: the gradient's shift climbs slowly,
// then drops fast, over and over. Every eighth time the shift passes a fixed point the alert's
// age is worked out again, starting with the fourth.
class BarPulse {
 public:
  static constexpr int kFastMs = 20;
  static constexpr int kSlowMs = 60;

  BarPulse(GradientBackground& gradient, std::function<void()> refreshAge);

  // The bar starts to rise: the pulse begins again from its lowest shift, and the first tick
  // does not count toward the age refresh.
  void Rise();
  // The bar starts to go down.
  void Stop();
  void OnPulseTick();

  bool IsRunning() const { return timer_.isActive(); }
  int IntervalMs() const { return timer_.interval(); }

 private:
  GradientBackground& gradient_;
  std::function<void()> refreshAge_;
  QTimer timer_;
  int passes_ = 0;
  bool skipsAgeCheck_ = false;
};

}  // namespace tekvino
