// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace tekvino {

// The bar's background: a horizontal blend mirrored about the vertical centre line, the begin
// colour along the centre and the end colour at both ends, in 256 bands each way. Shift pulls
// one colour toward the other: a positive value moves the begin colour that many per cent of
// the way toward the end colour, a negative one moves the end colour toward the begin colour.
class GradientBackground : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSteps = 256;
  static constexpr int kShiftLimit = 100;

  explicit GradientBackground(QWidget* parent);

  void SetColours(QColor begin, QColor end);
  QColor BeginColour() const { return begin_; }
  QColor EndColour() const { return end_; }

  // Kept within -100 to 100.
  void SetShift(int shift);
  int Shift() const { return shift_; }

  // The level of the alert on show.
  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }

  // Changes between the two are painted once, at the end.
  void BeginUpdate();
  void EndUpdate();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Changed();
  const QImage& Picture();

  QColor begin_;
  QColor end_;
  int shift_ = 0;
  int level_ = 0;
  int updateDepth_ = 0;
  bool changedWhileUpdating_ = false;
  QImage picture_;  // the whole background for the current colours, shift and size
};

}  // namespace tekvino
