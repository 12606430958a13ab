// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/GradientBackground.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTest>

namespace tekvino {
namespace {

// Renders the gradient widget off screen and checks single pixels: first how the shift mixes the
// two colours, then the number and symmetry of the colour bands. The last test shows a real window
// instead and counts paint events, to prove that changes made between BeginUpdate and EndUpdate
// reach the screen as one repaint. The widget's colours and shift are its whole input, so each
// test builds its own.
constexpr int kWidth = 1920;
constexpr int kHeight = 36;
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// grab() paints the widget into a pixmap even while it is hidden, so the pixel tests need no
// window.
QImage Render(GradientBackground& gradient) { return gradient.grab().toImage(); }

struct ShiftCase {
  // A percentage: above 0 it moves the centre toward the end colour, below 0 it moves the ends
  // toward the begin colour. Half of 255 counts as 127, so at 50 the red centre becomes 255 - 127
  // = 128 red and 127 blue.
  int shift;
  QColor centre;
  QColor ends;
};

TEST(GradientAnimTest, ShiftPullsOneColourTowardTheOther) {
  const ShiftCase cases[] = {
      {0, kRed, kBlue},
      {50, QColor(128, 0, 127), kBlue},  // the centre half way to the end colour
      {100, kBlue, kBlue},
      {150, kBlue, kBlue},               // kept within 100
      {-50, kRed, QColor(127, 0, 128)},  // the ends half way to the begin colour
      {-100, kRed, kRed},
  };
  GradientBackground gradient(nullptr);
  gradient.resize(kWidth, kHeight);
  gradient.SetColours(kRed, kBlue);
  for (const ShiftCase& row : cases) {
    gradient.SetShift(row.shift);
    const QImage image = Render(gradient);
    EXPECT_EQ(image.pixelColor(kWidth / 2, 10), row.centre) << row.shift;
    EXPECT_EQ(image.pixelColor(0, 10), row.ends) << row.shift;
    EXPECT_EQ(image.pixelColor(kWidth - 1, 30), row.ends) << row.shift;
  }
}

TEST(GradientAnimTest, BlendsIn256BandsMirroredAboutTheCentre) {
  for (const int width : {1920, 1280, 600}) {
    GradientBackground gradient(nullptr);
    gradient.resize(width, kHeight);
    gradient.SetColours(kRed, kBlue);
    const QImage image = Render(gradient);
    QSet<QRgb> bands;
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(image.pixel(x, 0), image.pixel(width - 1 - x, 0)) << width << " at " << x;
      ASSERT_EQ(image.pixel(x, 0), image.pixel(x, kHeight - 1)) << width << " at " << x;
      bands.insert(image.pixel(x, 0));
    }
    // Mirroring leaves half the width for the bands, so even 600 pixels give 300 columns for 256
    // colours. Red and blue lie 255 steps apart, enough for every band to differ.
    EXPECT_EQ(bands.size(), GradientBackground::kSteps) << width;
  }
}

TEST(GradientAnimTest, ChangesBetweenBeginAndEndUpdateArePaintedOnce) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      // False lets the event through, so the widget still paints while being counted.
      return false;
    }
  } counter;
  GradientBackground gradient(nullptr);
  gradient.setGeometry(100, 100, 800, kHeight);
  gradient.SetColours(kRed, kBlue);
  gradient.installEventFilter(&counter);
  gradient.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&gradient));
  ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000)) << "the first paint";
  counter.paints = 0;

  gradient.BeginUpdate();
  gradient.SetShift(-100);
  QApplication::processEvents();
  gradient.SetShift(-99);
  gradient.SetColours(kBlue, kRed);
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
  gradient.EndUpdate();
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000));
  EXPECT_EQ(counter.paints, 1);
  EXPECT_FALSE(QTest::qWaitFor([&] { return counter.paints > 1; }, 50)) << "painted again";
  // At -99 the red ends have gone 252 of 255 steps toward blue, leaving 3 red. The grab paints as
  // well, so it must follow the counting.
  EXPECT_EQ(Render(gradient).pixelColor(0, 0), QColor(3, 0, 252));
}

}  // namespace
}  // namespace tekvino
