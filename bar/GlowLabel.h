// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tekvino {

// A transparent label whose text stands out on any background: white, in a black glow one
// pixel wide that keeps out of the narrow gaps within and between letters.
class GlowLabel : public QWidget {
  Q_OBJECT

 public:
  enum class Sizing {
    kFixed,        // keeps the size it is given
    kAutoSize,     // one line, as wide as its text
    kAutoSizeWrap  // lines broken at blanks within its width, then as wide as the widest line
  };

  GlowLabel(QWidget* parent, Sizing sizing, Qt::Alignment alignment);

  void SetText(const QString& text);
  const QString& Text() const { return text_; }
  // How wide the label must be to show its text on one line whole, glow included.
  int WidthForText() const;
  // The lines as drawn.
  const QStringList& Lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Relayout();
  int LinePitch(const QFontMetrics& metrics) const;
  int FirstLineRaise(const QFontMetrics& metrics) const;
  const QPixmap& Picture();

  Sizing sizing_;
  Qt::Alignment alignment_;
  QString text_;
  QStringList lines_;
  QPixmap picture_;  // the label as drawn, rebuilt when its text, font or size change
};

}  // namespace tekvino
