// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/GradientBackground.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tekvino {

namespace {

// Works in whole numbers: from 200 to 100 at 25 of 100 gives 175. A numerator of 0 returns from,
// one equal to the denominator returns to.
QColor Blend(QColor from, QColor to, int numerator, int denominator) {
  const auto mix = [&](int a, int b) { return a + (b - a) * numerator / denominator; };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

}  // namespace

GradientBackground::GradientBackground(QWidget* parent) : QWidget(parent) {
  setObjectName("GradientBackground");
  // Picture() covers the whole widget, so Qt need not clear it before each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBackground::SetColours(QColor begin, QColor end) {
  if (begin == begin_ && end == end_) return;
  begin_ = begin;
  end_ = end;
  Changed();
}

void GradientBackground::SetShift(int shift) {
  // Clamped before the comparison, so going past a limit already reached costs no repaint.
  shift = std::clamp(shift, -kShiftLimit, kShiftLimit);
  if (shift == shift_) return;
  shift_ = shift;
  Changed();
}

void GradientBackground::BeginUpdate() { ++updateDepth_; }

void GradientBackground::EndUpdate() {
  // Pairs may nest: the outermost end alone repaints, and an end without a begin is ignored.
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  if (changedWhileUpdating_) {
    changedWhileUpdating_ = false;
    update();
  }
}

void GradientBackground::Changed() {
  picture_ = QImage();
  if (updateDepth_ > 0) {
    changedWhileUpdating_ = true;
  } else {
    update();
  }
}

// One row is computed from the 256 band colours and copied down the height, so a pulse tick
// costs a few hundred kilobytes of copying and no colour arithmetic per pixel.
const QImage& GradientBackground::Picture() {
  // A dropped picture has size 0 by 0, so this one test catches both a change of colours and a
  // resize.
  if (picture_.size() == size() || width() <= 0 || height() <= 0) return picture_;
  QColor begin = begin_;
  QColor end = end_;
  if (shift_ > 0) begin = Blend(begin_, end_, shift_, kShiftLimit);
  if (shift_ < 0) end = Blend(end_, begin_, -shift_, kShiftLimit);
  std::array<QRgb, kSteps> bands{};
  for (int step = 0; step < kSteps; ++step) bands[step] = Blend(begin, end, step, kSteps - 1).rgb();

  picture_ = QImage(size(), QImage::Format_RGB32);
  auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(0));
  // With a width of 4 the centre is 2, and the pixel middles 0.5, 1.5, 2.5 and 3.5 give the
  // distances 0.75, 0.25, 0.25 and 0.75, which are bands 192, 64, 64 and 192.
  const double centre = width() / 2.0;
  for (int x = 0; x < width(); ++x) {
    const double distance = std::abs(x + 0.5 - centre) / centre;
    row[x] = bands[std::min(kSteps - 1, static_cast<int>(distance * kSteps))];
  }
  for (int y = 1; y < height(); ++y) {
    std::memcpy(picture_.scanLine(y), row, static_cast<std::size_t>(picture_.bytesPerLine()));
  }
  return picture_;
}

void GradientBackground::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), Picture(), event->rect());
}

}  // namespace tekvino
