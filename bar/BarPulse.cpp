// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/BarPulse.h"

#include <utility>

#include "bar/GradientBackground.h"

namespace tekvino {

namespace {

// The shift climbs by one every slow tick and drops by 21 every fast tick; the slow ticks
// begin below -75 and the fast ones above 35.
constexpr int kClimb = 1;
constexpr int kFastDrop = 20;
constexpr int kSlowBelow = -75;
constexpr int kFastAbove = 35;
constexpr int kRiseShift = -100;
constexpr int kAgeCheckShift = -40;
constexpr int kAgeRefreshPass = 4;
constexpr int kPassesPerRound = 8;

}  // namespace

BarPulse::BarPulse(GradientBackground& gradient, std::function<void()> refreshAge)
    : gradient_(gradient), refreshAge_(std::move(refreshAge)) {
  timer_.setObjectName("pulseTimer");
  timer_.setInterval(kFastMs);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { OnPulseTick(); });
}

void BarPulse::Rise() {
  passes_ = 0;
  gradient_.SetShift(kRiseShift);
  skipsAgeCheck_ = true;
  // A running timer is left alone; the first tick finds the shift at -100 and goes over to the
  // slow interval by itself.
  if (!timer_.isActive()) timer_.start();
}

void BarPulse::Stop() {
  skipsAgeCheck_ = false;
  timer_.stop();
}

void BarPulse::OnPulseTick() {
  gradient_.BeginUpdate();
  const int shift = gradient_.Shift();
  // The interval itself remembers the direction: between -75 and 35 neither branch runs and the
  // shift goes on as it was. From 36 it drops through 15, -6, -27, -48 and -69 to -90, then climbs
  // by one again.
  if (shift < kSlowBelow && timer_.interval() != kSlowMs) {
    timer_.setInterval(kSlowMs);
  } else if (shift > kFastAbove && timer_.interval() != kFastMs) {
    timer_.setInterval(kFastMs);
  }
  gradient_.SetShift(timer_.interval() == kFastMs ? shift - kClimb - kFastDrop : shift + kClimb);
  if (skipsAgeCheck_) {
    skipsAgeCheck_ = false;
  } else if (gradient_.Shift() == kAgeCheckShift) {
    // The fourth pass refreshes the age and the eighth resets the count, so later refreshes come
    // at passes 12, 20 and so on.
    if (++passes_ == kAgeRefreshPass) refreshAge_();
    if (passes_ >= kPassesPerRound) passes_ = 0;
  }
  gradient_.EndUpdate();
}

}  // namespace tekvino
