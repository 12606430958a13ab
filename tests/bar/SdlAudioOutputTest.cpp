// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

// Real MP3 files decoded and played through SDL's dummy audio driver.
QString ShippedCue(const char* name) { return QDir(TEKVINO_ASSETS_DIR).filePath(name); }

TEST(SdlAudioOutputTest, EveryShippedCueDecodesAndSounds) {
  SdlAudioOutput output;
  ASSERT_TRUE(output.Open());
  for (const char* cue :
       {"alert0.mp3", "alert1.mp3", "alert2.mp3", "alert3.mp3", "alert4.mp3", "clicker.mp3"}) {
    // Checked first, so that a missing file is not mistaken for one that fails to decode.
    ASSERT_TRUE(QFile::exists(ShippedCue(cue))) << cue;
    output.Play(ShippedCue(cue));
    EXPECT_TRUE(output.IsSounding()) << cue;
  }
}

TEST(SdlAudioOutputTest, ANewCueEndsTheOneStillSounding) {
  QTemporaryDir directory;
  const QString broken = directory.filePath("broken.mp3");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // An MP3 frame starts with eleven set bits in a row, which a run of 0x55 bytes never contains.
  file.write(QByteArray(4096, '\x55'));
  // Closing writes out the buffered bytes, so the player finds the full file.
  file.close();

  SdlAudioOutput output;
  ASSERT_TRUE(output.Open());
  output.Play(ShippedCue("alert4.mp3"));
  ASSERT_TRUE(output.IsSounding());
  output.Play(broken);  // cannot be decoded: the old cue has stopped all the same
  EXPECT_FALSE(output.IsSounding());
  // A failed cue must not block the ones after it, so a good cue is played between the two bad
  // ones.
  output.Play(ShippedCue("clicker.mp3"));
  EXPECT_TRUE(output.IsSounding());
  output.Play(directory.filePath("missing.mp3"));
  EXPECT_FALSE(output.IsSounding());
}

TEST(SdlAudioOutputTest, NothingSoundsBeforeTheBackEndIsOpen) {
  SdlAudioOutput output;
  output.Play(ShippedCue("alert1.mp3"));
  EXPECT_FALSE(output.IsSounding());
}

TEST(SdlAudioOutputTest, ABackEndThatCannotOpenLeavesSilence) {
  const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
  // SDL reads this variable when audio is initialised, so it has to be set before Open(). The
  // inner block destroys the output before the old driver name returns for the tests that follow.
  qputenv("SDL_AUDIODRIVER", "no-such-driver");
  {
    SdlAudioOutput output;
    EXPECT_FALSE(output.Open());
    output.Play(ShippedCue("alert1.mp3"));
    EXPECT_FALSE(output.IsSounding());
  }
  qputenv("SDL_AUDIODRIVER", driver);
}

// The output is a member so that it outlives the bar, which is a local of the test and uses it
// until destroyed.
class SoundingBarTest : public BarTest {
 protected:
  SdlAudioOutput output;
};

TEST_F(SoundingBarTest, TheArrivingBarSoundsItsShippedCue) {
  folder.CopyShippedAssets();
  // A second bar, beside the fixture's own, that shares its settings and lists but plays through
  // the real output.
  TickerBar sounding(TickerBar::Services{screen, output, opener, clock}, settings, lists,
                     folder.Path());
  sounding.show();
  sounding.TakeFinalHeight();
  lists.waiting.Insert(MakeAlert(3, "Alarm", "http://example.pl/alarm", At(2024, 12, 14, 9, 0)),
                       QueueOrder::kArrival);
  sounding.PresentIfIdle();
  while (sounding.Inside().slide.IsSliding()) sounding.Inside().slide.OnSlideTick();
  // The test never calls Open(), and an output that is not open stays silent, so a sounding cue
  // also proves that the bar opened it.
  EXPECT_TRUE(output.IsSounding());
}

}  // namespace
}  // namespace tekvino
