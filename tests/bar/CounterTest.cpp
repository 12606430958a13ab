// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <string>
#include <vector>

#include "bar/GlowLabel.h"
#include "bar/ImagePiece.h"
#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

// Where the counter has always ended, against the arrows at the right end of the bar.
constexpr int kCounterEnd = 1920 - kArrowsSkin.width() + 33;

class CounterTest : public BarTest {
 protected:
  // The bar up with one alert on it and the given number behind it.
  void RiseWith(int waiting) {
    std::vector<Alert> alerts;
    for (int alert = 0; alert <= waiting; ++alert) {
      alerts.push_back(MakeAlert(1, "Alert numer " + std::to_string(alert),
                                 "http://example.pl/" + std::to_string(alert),
                                 At(2024, 12, 14, 9, 5)));
    }
    lists.waiting = AlertQueue::InShowOrder(std::move(alerts));
    PresentAndRise();
  }

  GlowLabel* Counter() const { return Find<GlowLabel>("waitingCount"); }

  // The columns of the bar's picture, within the counter, where its white text shows.
  std::pair<int, int> InkedColumns() const {
    const QImage picture = bar->grab().toImage();
    const QRect counter = Counter()->geometry();
    int first = counter.right() + 1;
    int last = counter.left() - 1;
    for (int x = counter.left(); x <= counter.right(); ++x) {
      for (int y = counter.top(); y <= counter.bottom(); ++y) {
        if (picture.pixelColor(x, y).lightness() < 200) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    return {first, last};
  }
};

TEST_F(CounterTest, ShowsEveryDigitAndEndsWhereItAlwaysDid) {
  for (const int waiting : {1, 15, 155, 9999}) {
    SCOPED_TRACE(waiting);
    CreateBar();
    RiseWith(waiting);
    const QString text = QString::number(waiting);
    const QFontMetrics metrics(Counter()->font());
    const QRect counter = Counter()->geometry();
    const QRect clock = Find("readLaterClock")->geometry();
    EXPECT_TRUE(Counter()->isVisible());
    EXPECT_EQ(Counter()->Text(), text);
    EXPECT_GE(counter.width(), metrics.horizontalAdvance(text));
    EXPECT_GE(counter.width(), 20);
    EXPECT_EQ(counter.left() + counter.width(), kCounterEnd);
    // The clock widens to the left with the counter, which stays on it.
    EXPECT_EQ(counter.left(), clock.left() + 37);
    EXPECT_EQ(clock.right(), Find("openArrows")->x() + kArrowsClear - 1);

    const auto [first, last] = InkedColumns();
    EXPECT_GE(last - first + 1, metrics.tightBoundingRect(text).width() - 2);
    EXPECT_GT(first, counter.left());
    EXPECT_LT(last, counter.right());
  }
}

TEST_F(CounterTest, TheClockWidensByRepeatingItsPlainRightEdge) {
  RiseWith(9999);
  auto* clock = Find<ImagePiece>("readLaterClock");
  const QImage picture = clock->grab().toImage();
  const int widening = clock->width() - kClockSkin.width();
  EXPECT_GT(widening, 0);
  EXPECT_EQ(picture.pixelColor(clock->width() - 1, 20), QColor(30, 30, 40));
}

// Alerts queued while the bar is up count as soon as the bar is told; taking one and marking
// everything read count at once too.
TEST_F(CounterTest, FollowsTheQueueAsItGrowsAndShrinks) {
  RiseWith(1);
  EXPECT_EQ(Counter()->Text(), "1");
  for (int alert = 0; alert < 11; ++alert) {
    Queue(2, "Dołączył później", "http://example.pl/later/" + std::to_string(alert));
  }
  EXPECT_EQ(Counter()->Text(), "1") << "until told";
  bar->ShowWaitingCount();
  EXPECT_EQ(Counter()->Text(), "12");
  EXPECT_EQ(Counter()->geometry().left() + Counter()->width(), kCounterEnd);

  bar->SkipAlert();
  DriveSlide();  // down, and up again with the next alert
  DriveSlide();
  EXPECT_EQ(Counter()->Text(), "11");

  bar->MarkAllRead();
  EXPECT_FALSE(Counter()->isVisible());
  EXPECT_FALSE(Find("readLaterClock")->isVisible());
}

}  // namespace
}  // namespace tekvino
