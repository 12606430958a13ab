// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "bar/LevelStyle.h"
#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

// Pictures of the bar with the shipped skins, one per level, for people to look at:
// bar_level_<n>.png in the build folder.
class ScreenshotTest : public BarTest {
 protected:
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
  for (const auto& [level, title] : cases) {
    CreateBar();
    Queue(level, title, "http://wiadomosci.example.pl/" + std::to_string(level));
    Queue(1, "Czeka na swoją kolej");
    Queue(0, "Też czeka");
    PresentAndRise();
    for (int tick = 0; tick < 100; ++tick) bar->Inside().pulse.OnPulseTick();  // mid-pulse

    const QImage picture = bar->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1920, 37));
    EXPECT_EQ(picture.pixelColor(400, 0), StyleForLevel(level)->end) << level;
    const QString path =
        QDir(TEKVINO_SCREENSHOT_DIR).filePath(QString("bar_level_%1.png").arg(level));
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
  }
}

}  // namespace
}  // namespace tekvino
