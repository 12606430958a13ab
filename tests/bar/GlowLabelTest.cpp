// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/GlowLabel.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>

namespace tekvino {
namespace {

// Tests the label that draws the bar's text with a glow: its size, its line breaks and its pixels.
// Each test gives a label this one font before setting the text, as the measurements depend on it.
// Sizes are compared with QFontMetrics of the same font and not with fixed numbers, so they hold
// whichever font the system puts in its place.
QFont BarFont() {
  QFont font("Century Gothic");
  font.setBold(true);
  font.setPixelSize(16);
  return font;
}

TEST(GlowLabelTest, AutoSizeTakesTheTextAndItsGlow) {
  QWidget parent;
  GlowLabel label(&parent, GlowLabel::Sizing::kAutoSize, Qt::AlignHCenter);
  label.setFont(BarFont());
  const QFontMetrics metrics(BarFont());
  for (const QString& text :
       {QString("wiadomosci.example.pl: Zażółć gęślą jaźń   (wczoraj)"), QString("-"), QString()}) {
    // The same label takes each text in turn, so it must shrink as well as grow. The 2 leaves one
    // pixel of glow on either side; an empty text still keeps the height of a line.
    label.SetText(text);
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(text) + 2) << text.toStdString();
    EXPECT_EQ(label.height(), metrics.height() + 2) << text.toStdString();
  }
}

struct WrapCase {
  QString text;
  QStringList lines;
};

TEST(GlowLabelTest, WrapsAtBlanksWithinItsWidth) {
  const WrapCase cases[] = {
      {"14.12 09:05", {"14.12", "09:05"}},
      {"-", {"-"}},
      {"14.12", {"14.12"}},  // a word wider than the label keeps its line and widens it
  };
  for (const WrapCase& row : cases) {
    QWidget parent;
    // Declared after its parent, so it is destroyed first. The other way round the parent would
    // delete a label that lives on the stack.
    GlowLabel label(&parent, GlowLabel::Sizing::kAutoSizeWrap, Qt::AlignLeft);
    label.setFont(BarFont());
    // The width has to be set before the text, since it is what the lines are broken to. A new
    // label per row keeps one that was widened from affecting the next.
    label.resize(38, 38);
    label.SetText(row.text);
    EXPECT_EQ(label.Lines(), row.lines) << row.text.toStdString();
  }
}

TEST(GlowLabelTest, DrawsWhiteTextInABlackGlowAndLetsTheBackgroundThrough) {
  QWidget parent;
  parent.resize(300, 40);
  // The parent paints itself green, so any green pixel inside the label is one it left
  // transparent.
  parent.setAutoFillBackground(true);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  parent.setPalette(palette);
  GlowLabel label(&parent, GlowLabel::Sizing::kAutoSize, Qt::AlignHCenter);
  label.setFont(BarFont());
  label.move(10, 8);
  label.SetText("Alert 14:05");
  const QImage image = parent.grab().toImage();

  int white = 0;
  int black = 0;
  int green = 0;
  int whiteBesideBlack = 0;
  for (int y = label.y(); y <= label.geometry().bottom(); ++y) {
    for (int x = label.x(); x <= label.geometry().right(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      if (colour == Qt::white) {
        ++white;
        // Black must touch the white diagonally, which shows that the glow hugs the letters and
        // isn't just black somewhere in the label.
        if (image.pixelColor(x - 1, y - 1) == Qt::black ||
            image.pixelColor(x + 1, y + 1) == Qt::black ||
            image.pixelColor(x - 1, y + 1) == Qt::black ||
            image.pixelColor(x + 1, y - 1) == Qt::black) {
          ++whiteBesideBlack;
        }
      }
      if (colour == Qt::black) ++black;
      if (colour == QColor(0, 128, 0)) ++green;
    }
  }
  // Lower bounds only: smoothed edge pixels are neither pure white nor pure black and count as
  // nothing.
  EXPECT_GT(white, 50);
  EXPECT_GT(black, 20);
  EXPECT_GT(whiteBesideBlack, 10);
  EXPECT_GT(green, white);  // transparent between and around the letters
  // Just past the label's right edge the parent's green must be untouched.
  EXPECT_EQ(image.pixelColor(label.x() + label.width() + 2, 20), QColor(0, 128, 0));
}

}  // namespace
}  // namespace tekvino
