// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/bar/BarFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include "engine/AgeText.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {

namespace {

constexpr int kLevels[] = {0, 1, 2, 3, 4, 9};

void WriteImage(const QString& path, const QImage& image) {
  ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

void WriteImage(const QString& path, QSize size, QColor colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  WriteImage(path, image);
}

}  // namespace

// The hue is kept below 360, as fromHsv requires: level 3 gives 120, level 9 gives 360 and wraps
// to 0. Going through rgb() yields a colour in the RGB model, which can equal one read from a
// pixel; QColor also compares the model.
QColor IconColour(int level) { return QColor(QColor::fromHsv((level * 40) % 360, 200, 220).rgb()); }

ProgramFolder::ProgramFolder() {
  const QDir root(directory_.path());
  root.mkdir("Images");
  const QDir images(root.filePath("Images"));
  WriteImage(images.filePath("img_background.png"), kBandSkin, QColor(255, 255, 255, 60));
  WriteImage(images.filePath("img_left.png"), kLeftSkin, QColor(20, 20, 30));
  WriteImage(images.filePath("img_right1.png"), kClockSkin, QColor(30, 30, 40));
  QImage arrows(kArrowsSkin, QImage::Format_ARGB32);
  arrows.fill(QColor(40, 40, 50));
  for (int y = 0; y < arrows.height(); ++y) {
    // Leaves the leftmost kArrowsClear columns fully transparent, with the solid fill to their
    // right.
    for (int x = 0; x < kArrowsClear; ++x) arrows.setPixelColor(x, y, Qt::transparent);
  }
  WriteImage(images.filePath("img_right2.png"), arrows);
  for (const int level : kLevels) {
    WriteImage(images.filePath(QString("alert_%1.png").arg(level)), QSize(55, 36),
               IconColour(level));
  }
  for (const char* cue : {"alert0", "alert1", "alert2", "alert3", "alert4", "clicker"}) {
    // The bytes need not be real sound, since the audio double just logs the file's name.
    Write(QString(cue) + ".mp3", "not decoded by the recording double");
  }
}

void ProgramFolder::Remove(const QString& relativePath) const {
  // Removing a file that is not there fails the test, so a misspelt name cannot pass unnoticed.
  ASSERT_TRUE(QFile::remove(QDir(Path()).filePath(relativePath))) << relativePath.toStdString();
}

void ProgramFolder::Write(const QString& relativePath, const QByteArray& bytes) const {
  QFile file(QDir(Path()).filePath(relativePath));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

void ProgramFolder::CopyShippedAssets() const {
  const QDir assets(TEKVINO_ASSETS_DIR);
  const QDir target(Path());
  const auto copy = [](const QString& from, const QString& to) {
    // QFile::copy refuses to overwrite, so the generated file has to go first. The result is
    // ignored because there may be none of that name.
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
  };
  for (const QString& cue : assets.entryList({"*.mp3"}, QDir::Files)) {
    copy(assets.filePath(cue), target.filePath(cue));
  }
  const QDir images(assets.filePath("Images"));
  for (const QString& picture : images.entryList({"img_*.png", "alert_*.png"}, QDir::Files)) {
    copy(images.filePath(picture), target.filePath("Images/" + picture));
  }
}

Alert MakeAlert(int level, const std::string& title, const std::string& link, DateTime published) {
  Alert alert;
  alert.published = published;
  // Derived from the same published value, so the two cannot disagree; the age text below is fixed
  // and does not follow it.
  alert.dateText = FormatAlertDate(published);
  alert.label = "wiadomosci.example.pl: ";
  alert.title = Win1250(title);
  alert.ageText = AgeText(5);
  alert.level = static_cast<std::uint8_t>(level);
  alert.link = Win1250(link);
  return alert;
}

BarTest::BarTest() : clock(At(2024, 12, 14, 9, 10)) {}

void BarTest::SetUp() { CreateBar(); }

void BarTest::CreateBar() {
  // The old bar is destroyed before the lists are replaced, so no bar is alive while they change.
  // Call this before Queue: alerts queued earlier are lost.
  bar.reset();
  lists = AlertLists{};
  bar = std::make_unique<TickerBar>(Doubles(), settings, lists, folder.Path());
  bar->ShowParked();
  bar->TakeFinalHeight();
}

void BarTest::Queue(int level, const std::string& title, const std::string& link) {
  // Published at 9:05, five minutes before the time the fixture's clock is given.
  lists.waiting.Insert(MakeAlert(level, title, link, At(2024, 12, 14, 9, 5)), QueueOrder::kArrival);
}

int BarTest::DriveSlide() {
  constexpr int kMostTicks = 200;
  int ticks = 0;
  // Remembered so that the loop also stops when the slide turns round, and counts one direction
  // only.
  const BarSlide::Direction direction = bar->Inside().slide.Heading();
  while (bar->Inside().slide.IsSliding() && bar->Inside().slide.Heading() == direction &&
         ticks < kMostTicks) {
    bar->Inside().slide.OnSlideTick();
    ++ticks;
  }
  // Reaching the limit counts as a failure, so a slide may take 199 ticks at most. A bar that is
  // not sliding returns 0 and passes.
  EXPECT_LT(ticks, kMostTicks) << "the slide never ended";
  return ticks;
}

void BarTest::PresentAndRise() {
  bar->PresentIfIdle();
  DriveSlide();
}

}  // namespace tekvino
