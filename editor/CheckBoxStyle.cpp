// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CheckBoxStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace tekvino {
namespace {

// Draws the check boxes of item views from a picture strip and leaves everything else to the base
// style. The constructor empties strip_ when the picture cannot hold all frames, and both
// drawPrimitive and pixelMetric test for that, so the picture and the size reserved for it change
// together.
constexpr int kFirstUntickedFrame = 9;
constexpr int kFirstTickedFrame = 13;
constexpr int kFrameCount = 17;

// The order ranks the states: disabled beats pressed, pressed beats the pointer being over the
// box. Ticked and pressed gives 13 + 2 = 15, which starts at x = 15 * 19 = 285 in the strip.
int FrameFor(QStyle::State state) {
  const int first = state & QStyle::State_On ? kFirstTickedFrame : kFirstUntickedFrame;
  if (!(state & QStyle::State_Enabled)) return first + 3;
  if (state & QStyle::State_Sunken) return first + 2;
  if (state & QStyle::State_MouseOver) return first + 1;
  return first;
}

}  // namespace

CheckBoxStyle::CheckBoxStyle(const QString& stripFile, QObject* parent) : strip_(stripFile) {
  // QProxyStyle's constructors take no parent, so it is set here; a parent then deletes the style
  // with itself.
  setParent(parent);
  // The strip needs at least 17 * 19 = 323 by 19 pixels. A file that did not load has size 0 and
  // fails the same test.
  if (strip_.width() < kFrameCount * kFrameSize || strip_.height() < kFrameSize) strip_ = {};
}

void CheckBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  if (element != PE_IndicatorItemViewItemCheck || strip_.isNull()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  QRect frame(0, 0, kFrameSize, kFrameSize);
  // The frame keeps its own size and is centred in the rectangle given, so the picture is not
  // stretched.
  frame.moveCenter(option->rect.center());
  painter->drawPixmap(frame, strip_,
                      QRect(FrameFor(option->state) * kFrameSize, 0, kFrameSize, kFrameSize));
}

int CheckBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
  if (!strip_.isNull() && (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)) {
    return kFrameSize;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace tekvino
