// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/BarSlide.h"

#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "bar/EaseStep.h"
#include "platform/ScreenMetrics.h"

namespace tekvino {

namespace {

constexpr int kSlideDivisor = 8;
constexpr float kSlideTolerance = 1.0F;

}  // namespace

BarSlide::BarSlide(QWidget& bar, const ScreenMetrics& screen,
                   std::function<void(Direction)> arrived)
    : bar_(bar), screen_(screen), arrived_(std::move(arrived)) {
  timer_.setObjectName("slideTimer");
  timer_.setInterval(kIntervalMs);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { OnSlideTick(); });
}

int BarSlide::HiddenTop() const { return screen_.VirtualDesktopHeight() + 1; }

int BarSlide::ShownTop() const {
  const QRect area = screen_.PrimaryWorkArea();
  return area.top() + area.height() - bar_.height();
}

bool BarSlide::IsHiddenAndStill() const { return bar_.y() == HiddenTop() && !IsSliding(); }

BarSlide::Direction BarSlide::Start() {
  // At or below, not only exactly at: a bar left lower than the present hidden place still comes
  // up.
  const bool hidden = bar_.y() >= HiddenTop();
  heading_ = hidden ? Direction::kUp : Direction::kDown;
  // Fixed for the whole slide; a work area that changes on the way counts only at the next Start.
  target_ = hidden ? ShownTop() : HiddenTop();
  if (!timer_.isActive()) timer_.start();
  return heading_;
}

void BarSlide::OnSlideTick() {
  const int top = bar_.y();
  // A whole-number division: 45 pixels left give a step of 5, and fewer than 8 give 0, which
  // EaseStep raises to one pixel.
  const auto step = static_cast<float>(std::abs(top - target_) / kSlideDivisor);
  auto current = static_cast<float>(top);
  if (EaseStep(current, static_cast<float>(target_), step, kSlideTolerance)) {
    bar_.move(bar_.x(), static_cast<int>(std::lround(current)));
    return;
  }
  // Reached one tick after the bar has come onto its target, so no move is needed here. The timer
  // stops before arrived_ runs, so the callback finds the bar still and may start the next slide.
  timer_.stop();
  if (heading_ == Direction::kUp) {
    const QRect area = screen_.PrimaryWorkArea();
    bar_.setGeometry(area.left(), bar_.y(), area.width(), bar_.height());
    // An override-redirect window is stacked by the X server alone: raising it at rest puts
    // it above the window manager's windows, and nothing lowers it again.
    bar_.raise();
  }
  arrived_(heading_);
}

}  // namespace tekvino
