// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <functional>

class QWidget;

namespace tekvino {

class ScreenMetrics;

// The bar's travel between its hidden place just below the virtual desktop and its place on
// the bottom edge of the primary work area. Every tick covers an eighth of the way left, and
// the last pixels one at a time. At rest up the bar spans the work area again and comes above
// every other window.
class BarSlide {
 public:
  // Where the bar is heading, or was heading when it stopped.
  enum class Direction { kDown, kUp };

  static constexpr int kIntervalMs = 30;

  // arrived is told the direction of every slide that has come to its end.
  BarSlide(QWidget& bar, const ScreenMetrics& screen, std::function<void(Direction)> arrived);

  int HiddenTop() const;
  // The work area's bottom edge less the bar's height, wherever the panels stand.
  int ShownTop() const;
  bool IsHiddenAndStill() const;

  // Up when the bar stands at its hidden place or below, otherwise down; the slide goes on
  // from wherever the bar is.
  Direction Start();
  void OnSlideTick();

  Direction Heading() const { return heading_; }
  int Target() const { return target_; }
  bool IsSliding() const { return timer_.isActive(); }

 private:
  QWidget& bar_;
  const ScreenMetrics& screen_;
  std::function<void(Direction)> arrived_;
  Direction heading_ = Direction::kDown;
  int target_ = 0;
  QTimer timer_;
};

}  // namespace tekvino
