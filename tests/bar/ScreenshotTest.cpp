// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>
#include <vector>

#include "bar/LevelStyle.h"
#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

// Pictures of the bar with the shipped skins, one per level, for people to look at:
// bar_level_<n>.png in the build folder.
class ScreenshotTest : public BarTest {
 protected:
  // The assets have to be in the folder before the base class creates the bar, which is dressed
  // with the skins found there.
  void SetUp() override {
    folder.CopyShippedAssets();
    BarTest::SetUp();
  }
};

TEST_F(ScreenshotTest, WritesAPictureOfTheBarForEveryLevel) {
  const std::pair<int, const char*> cases[] = {
      {0, "Nowy rozkład jazdy komunikacji miejskiej od poniedziałku"},
      {1, "Utrudnienia na drodze krajowej nr 7 po porannej kolizji"},
      {2, "Ostrzeżenie przed silnym wiatrem dla województwa pomorskiego"},
      {3, "Awaria sieci ciepłowniczej: kilka osiedli bez ogrzewania"},
      {4, "Alarm powodziowy w dolinie Wisły, trwa ewakuacja mieszkańców"},
      {9, "Wyprzedaż sprzętu zimowego w centrum handlowym"},
  };
  // A new bar for each level, so no picture carries the pulse or content of the one before. Level
  // 9 shows how a level beyond 0 to 4 looks.
  for (const auto& [level, title] : cases) {
    CreateBar();
    Queue(level, title, "http://wiadomosci.example.pl/" + std::to_string(level));
    // Two alerts stay behind the one on show, because the clock and its count are hidden when none
    // waits.
    Queue(1, "Czeka na swoją kolej");
    Queue(0, "Też czeka");
    PresentAndRise();
    // A hundred ticks take the shift from -100 to 0, where the centre has the pure begin colour
    // and the ends the pure end colour.
    for (int tick = 0; tick < 100; ++tick) bar->Inside().pulse.OnPulseTick();  // mid-pulse

    const QImage picture = bar->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1920, 37));
    // Row 0 lies above the gradient, which starts at 1, so this reads the bar's top line. It has
    // the level's end colour whatever the pulse is doing.
    EXPECT_EQ(picture.pixelColor(400, 0), StyleForLevel(level)->end) << level;
    const QString path =
        QDir(TEKVINO_SCREENSHOT_DIR).filePath(QString("bar_level_%1.png").arg(level));
    // save() returns false when the folder is missing or cannot be written, so a picture that was
    // not produced fails the test.
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
  }
}

// The counter beside the clock with one, three and four digits: counter_<n>.png, and the right
// end of the bar four times larger, counter_<n>_end.png.
TEST_F(ScreenshotTest, WritesAPictureOfTheCounterForOneThreeAndFourDigits) {
  constexpr int kEnd = 240;
  constexpr int kZoom = 4;
  for (const int waiting : {1, 155, 9999}) {
    CreateBar();
    std::vector<Alert> alerts;
    // One more than the count wanted, since the first alert goes on show: 156 alerts leave 155
    // waiting.
    for (int alert = 0; alert <= waiting; ++alert) {
      alerts.push_back(MakeAlert(2, "Ostrzeżenie przed silnym wiatrem dla województwa pomorskiego",
                                 "http://wiadomosci.example.pl/" + std::to_string(alert),
                                 At(2024, 12, 14, 9, 5)));
    }
    // Replaces the whole queue in one step instead of inserting up to 10000 alerts one at a time.
    lists.waiting = AlertQueue::InShowOrder(std::move(alerts));
    PresentAndRise();

    const QImage picture = bar->grab().toImage();
    // Cuts out columns 1680 to 1919 at full height, giving 960 by 148 pixels once enlarged. By
    // default scaled() repeats pixels without smoothing, so single pixels stay visible.
    const QImage end = picture.copy(picture.width() - kEnd, 0, kEnd, picture.height())
                           .scaled(kEnd * kZoom, picture.height() * kZoom);
    // Hides the fixture's member of the same name: here it is the output folder, not the one with
    // the skins.
    const QDir folder(TEKVINO_SCREENSHOT_DIR);
    const QString name = QString("counter_%1").arg(waiting);
    EXPECT_TRUE(picture.save(folder.filePath(name + ".png"))) << waiting;
    EXPECT_TRUE(end.save(folder.filePath(name + "_end.png"))) << waiting;
  }
}

}  // namespace
}  // namespace tekvino
