// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tekvino {

// A picture on the bar with its own transparency, drawn at its own size from the top-left
// corner. The pointer hits it only where the picture shows: clear parts of the arrows leave
// the clock and the counter under them within reach.
class ImagePiece : public QWidget {
  Q_OBJECT

 public:
  enum class Sizing {
    kFixed,    // keeps the size it is given
    kAutoSize  // takes the size of each picture it receives
  };

  ImagePiece(QWidget* parent, Sizing sizing);

  // False when the file is missing or cannot be decoded; the piece then keeps its picture.
  bool Load(const QString& path);
  const QPixmap& Picture() const { return picture_; }
  // Draws the picture, this one and those loaded later, the given number of pixels wider, its
  // last column repeated: for a picture whose right part is plain.
  void Widen(int pixels);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Show();

  Sizing sizing_;
  QPixmap picture_;
  int widenedBy_ = 0;
  QPixmap shown_;  // the picture as drawn, widened
};

}  // namespace tekvino
