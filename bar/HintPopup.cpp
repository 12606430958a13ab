// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/HintPopup.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>

namespace tekvino {

namespace {

constexpr int kPadding = 6;
constexpr int kArrowHeight = 8;
constexpr int kArrowHalfWidth = 8;

}  // namespace

HintPopup::HintPopup(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                          Qt::WindowDoesNotAcceptFocus) {
  setObjectName("FlatHint");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont font("Century Gothic");
  font.setPixelSize(16);
  setFont(font);
}

void HintPopup::ShowFor(const QString& text, const QRect& pieceOnScreen, int pointerX) {
  text_ = text;
  const QFontMetrics metrics(font());
  // The height of 10000 leaves the text free to grow downward, while the width wraps it at 388
  // pixels, which is kMaxWidth less the padding on both sides.
  const QRect textRect =
      metrics.boundingRect(QRect(0, 0, kMaxWidth - 2 * kPadding, 10000), Qt::TextWordWrap, text_);
  const QSize boxSize(textRect.width() + 2 * kPadding, textRect.height() + 2 * kPadding);
  const QSize popupSize(boxSize.width(), boxSize.height() + kArrowHeight);

  const QScreen* screen = QGuiApplication::screenAt(pieceOnScreen.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // Without a screen the area is exactly the popup's size, which keeps the lower bound of the
  // clamp below from exceeding its upper one.
  const QRect area =
      screen != nullptr ? screen->geometry() : QRect(pieceOnScreen.topLeft(), popupSize);

  const int tipX = std::clamp(pointerX, pieceOnScreen.left(), pieceOnScreen.right());
  const bool above = pieceOnScreen.top() - popupSize.height() >= area.top();
  // QRect::right() is the last column inside, hence the 1. On a screen 1920 wide, a popup of 200
  // with its tip at 1900 moves from 1800 to 1720, and its arrow then sits at 180.
  const int left =
      std::clamp(tipX - popupSize.width() / 2, area.left(), area.right() + 1 - popupSize.width());
  const int top = above ? pieceOnScreen.top() - popupSize.height() : pieceOnScreen.bottom() + 1;

  // Keeps the whole base of the arrow on the box, even if the tip then misses the pointer by a few
  // pixels near a screen edge.
  const int arrowX = std::clamp(tipX - left, kArrowHalfWidth, popupSize.width() - kArrowHalfWidth);
  if (above) {
    box_ = QRect(QPoint(0, 0), boxSize);
    arrow_ = QPolygon({QPoint(arrowX - kArrowHalfWidth, boxSize.height()),
                       QPoint(arrowX + kArrowHalfWidth, boxSize.height()),
                       QPoint(arrowX, popupSize.height())});
  } else {
    // Below the piece the arrow takes the top rows, so the box starts under it.
    box_ = QRect(QPoint(0, kArrowHeight), boxSize);
    arrow_ = QPolygon({QPoint(arrowX - kArrowHalfWidth, kArrowHeight), QPoint(arrowX, 0),
                       QPoint(arrowX + kArrowHalfWidth, kArrowHeight)});
  }
  setGeometry(QRect(QPoint(left, top), popupSize));
  // Cuts away the empty strips beside the arrow, which paintEvent() fills with black.
  setMask(QRegion(box_) + QRegion(arrow_));
  show();
  // A popup already visible gets no paint from show(), so new text needs this.
  update();
}

void HintPopup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kArrowColour));
  painter.drawPolygon(arrow_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::white);
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are cut
  // by 1 to keep the frame inside the box.
  painter.drawRect(box_.adjusted(0, 0, -1, -1));
  painter.drawText(box_.adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::TextWordWrap,
                   text_);
}

}  // namespace tekvino
