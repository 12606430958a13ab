// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/ScopedEnvironment.h"

namespace tekvino {
namespace {

// Real MP3 files decoded and played through SDL's dummy audio driver, never on the sound card
// of whoever runs the tests.
QString ShippedCue(const char* name) { return QDir(TEKVINO_ASSETS_DIR).filePath(name); }

class SdlAudioOutputTest : public testing::Test {
 protected:
  // As a fixture member it is set before the test body runs, and so before Open() makes SDL choose
  // its audio driver.
  ScopedEnvironment dummyDriver{{"SDL_AUDIODRIVER", "dummy"}};
};

TEST_F(SdlAudioOutputTest, EveryShippedCueDecodesAndSounds) {
  SdlAudioOutput output;
  ASSERT_TRUE(output.Open());
  for (const char* cue :
       {"alert0.mp3", "alert1.mp3", "alert2.mp3", "alert3.mp3", "alert4.mp3", "clicker.mp3"}) {
    // Tells a missing asset from one that fails to decode.
    ASSERT_TRUE(QFile::exists(ShippedCue(cue))) << cue;
    output.Play(ShippedCue(cue));
    // Asked right after Play, with no wait, so that even a short cue is still sounding. The next
    // round replaces it without stopping it first.
    EXPECT_TRUE(output.IsSounding()) << cue;
  }
}

TEST_F(SdlAudioOutputTest, ANewCueEndsTheOneStillSounding) {
  QTemporaryDir directory;
  const QString broken = directory.filePath("broken.mp3");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The fill holds no 0xFF byte, with which each MP3 frame header starts, so there is no frame to
  // find.
  file.write(QByteArray(4096, '\x55'));
  file.close();

  SdlAudioOutput output;
  ASSERT_TRUE(output.Open());
  output.Play(ShippedCue("alert4.mp3"));
  // Needed so that the silence checked next can only come from the broken file's Play.
  ASSERT_TRUE(output.IsSounding());
  output.Play(broken);  // cannot be decoded: the old cue has stopped all the same
  EXPECT_FALSE(output.IsSounding());
  output.Play(ShippedCue("clicker.mp3"));
  EXPECT_TRUE(output.IsSounding());
  output.Play(directory.filePath("missing.mp3"));
  EXPECT_FALSE(output.IsSounding());
}

TEST_F(SdlAudioOutputTest, NothingSoundsBeforeTheBackEndIsOpen) {
  SdlAudioOutput output;
  // Playing without Open() must do nothing rather than fail.
  output.Play(ShippedCue("alert1.mp3"));
  EXPECT_FALSE(output.IsSounding());
}

TEST_F(SdlAudioOutputTest, ABackEndThatCannotOpenLeavesSilence) {
  // Replaces the fixture's dummy driver with a name SDL does not know, so Open() has to report
  // failure and a later Play stays silent.
  const ScopedEnvironment noDriver{{"SDL_AUDIODRIVER", "no-such-driver"}};
  SdlAudioOutput output;
  EXPECT_FALSE(output.Open());
  output.Play(ShippedCue("alert1.mp3"));
  EXPECT_FALSE(output.IsSounding());
}

}  // namespace
}  // namespace tekvino
