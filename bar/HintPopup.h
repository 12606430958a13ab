// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

namespace tekvino {

// The program's hint window: white text on black in a white frame, with a green arrow that
// points at the piece the hint belongs to.
class HintPopup : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxWidth = 400;
  static constexpr QRgb kArrowColour = 0x008040;

  explicit HintPopup(QWidget* parent);

  // Shows the text next to the piece, above it where the screen has room, else below it, with
  // the arrow at pointerX.
  void ShowFor(const QString& text, const QRect& pieceOnScreen, int pointerX);
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QRect box_;       // the framed text, in the popup's coordinates
  QPolygon arrow_;  // the arrow beside the box, in the popup's coordinates
};

}  // namespace tekvino
