// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/GlowLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "bar/GlowMask.h"

namespace tekvino {

namespace {

// The glow reaches one pixel beyond the text on every side.
constexpr int kGlow = 1;

// Words join the line while they fit beside the glow on both sides. A word wider than width is
// never cut but stands on a line of its own, and an empty text gives one empty line, so the result
// has at least one entry.
QStringList WrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(' ')) {
    const QString candidate = line.isEmpty() ? word : line + ' ' + word;
    // With a width of 100 a candidate of 98 pixels still fits, while one of 99 starts a new line.
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) + 2 * kGlow > width) {
      lines.append(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  lines.append(line);
  return lines;
}

}  // namespace

GlowLabel::GlowLabel(QWidget* parent, Sizing sizing, Qt::Alignment alignment)
    : QWidget(parent), sizing_(sizing), alignment_(alignment) {
  lines_.append(QString());
}

// Wrapped lines stand one cap height and a descent apart, the first raised by half the room
// its ascent leaves above the capitals: two lines of figures then fit the bar's 36 pixels.
int GlowLabel::LinePitch(const QFontMetrics& metrics) const {
  if (sizing_ != Sizing::kAutoSizeWrap) return metrics.height();
  return metrics.capHeight() + metrics.descent();
}

int GlowLabel::FirstLineRaise(const QFontMetrics& metrics) const {
  if (sizing_ != Sizing::kAutoSizeWrap) return 0;
  // An ascent of 15 over capitals of 11 raises the first line by 2.
  return (metrics.ascent() - metrics.capHeight()) / 2;
}

void GlowLabel::SetText(const QString& text) {
  text_ = text;
  Relayout();
}

int GlowLabel::WidthForText() const {
  return QFontMetrics(font()).horizontalAdvance(text_) + 2 * kGlow;
}

// The wrapping case reads the current width and then shrinks the label to its widest line, so a
// later text wraps within that narrower width unless the width is set again first.
void GlowLabel::Relayout() {
  const QFontMetrics metrics(font());
  switch (sizing_) {
    case Sizing::kFixed:
      lines_ = QStringList{text_};
      break;
    case Sizing::kAutoSize:
      lines_ = QStringList{text_};
      resize(WidthForText(), metrics.height() + 2 * kGlow);
      break;
    case Sizing::kAutoSizeWrap: {
      lines_ = WrapAtBlanks(text_, metrics, width());
      int widest = 0;
      for (const QString& line : lines_) widest = std::max(widest, metrics.horizontalAdvance(line));
      const int pitch = LinePitch(metrics);
      // Two lines with ascent 15, descent 4 and capitals of 11 have a pitch of 15 and a raise of
      // 2: 15 + 19 - 2 + 2 gives 34 pixels.
      resize(widest + 2 * kGlow, static_cast<int>(lines_.size() - 1) * pitch + metrics.height() -
                                     FirstLineRaise(metrics) + 2 * kGlow);
      break;
    }
  }
  // Dropped by hand because a new text can leave the size unchanged, and Picture() compares only
  // size and pixel ratio.
  picture_ = QPixmap();
  update();
}

void GlowLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) Relayout();
  QWidget::changeEvent(event);
}

const QPixmap& GlowLabel::Picture() {
  const qreal ratio = devicePixelRatioF();
  const bool current = !picture_.isNull() && picture_.deviceIndependentSize() == QSizeF(size()) &&
                       picture_.devicePixelRatio() == ratio;
  if (current || width() <= 0 || height() <= 0) return picture_;
  // The image counts device pixels while the painter works in logical ones: at a ratio of 2 a
  // label of 100 by 20 gets an image of 200 by 40.
  QImage text(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  text.setDevicePixelRatio(ratio);
  text.fill(Qt::transparent);
  QPainter painter(&text);
  painter.setFont(font());
  painter.setPen(Qt::white);
  const QFontMetrics metrics(font());
  const QRect inner = rect().adjusted(kGlow, kGlow, -kGlow, -kGlow);
  const int pitch = LinePitch(metrics);
  for (int index = 0; index < lines_.size(); ++index) {
    const QRect line(inner.left(), inner.top() - FirstLineRaise(metrics) + index * pitch,
                     inner.width(), metrics.height());
    const int flags = static_cast<int>(alignment_ | Qt::AlignTop) | Qt::TextSingleLine;
    painter.drawText(line, flags, lines_[index]);
  }
  painter.end();

  // GlowMask counts device pixels, so the radius follows the ratio: 1.25 gives 1 and 1.5 gives 2.
  QImage glowing = GlowMask(text, static_cast<int>(std::lround(kGlow * ratio)));
  painter.begin(&glowing);
  // The letters go over their glow, which would darken their edges if it were drawn last.
  painter.drawImage(0, 0, text);
  painter.end();
  picture_ = QPixmap::fromImage(glowing);
  return picture_;
}

void GlowLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, Picture());
}

}  // namespace tekvino
