// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/SdlAudioOutput.h"
#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

using CueTest = BarTest;

// The whole log is compared, so a second cue or an opened link would fail a row as surely as a
// missing cue.
TEST_F(CueTest, ArrivalSoundsTheCueOfTheLevelAndLevelNineIsSilent) {
  const std::pair<int, OutsideLog> cases[] = {
      {0, {"cue alert0.mp3"}}, {1, {"cue alert1.mp3"}}, {2, {"cue alert2.mp3"}},
      {3, {"cue alert3.mp3"}}, {4, {"cue alert4.mp3"}}, {9, {}},
  };
  for (const auto& [level, cue] : cases) {
    CreateBar();
    // The log belongs to the fixture and outlives each bar, so it has to be emptied by hand for
    // every level.
    outside.clear();
    Queue(level, "Alert poziomu " + std::to_string(level));
    PresentAndRise();
    EXPECT_EQ(outside, cue) << level;
  }
}

TEST_F(CueTest, NoCueSoundsWithSoundSwitchedOffAndTheNextOneDoesOnceItIsBackOn) {
  // The bar exists already. It must look at the settings when a cue is due, or neither this change
  // nor the later one would reach it.
  settings.soundOn = false;
  Queue(1, "Cichy alert", "http://example.pl/cichy");
  Queue(1, "Głośny alert", "http://example.pl/glosny");
  PresentAndRise();
  bar->OpenNow();
  EXPECT_EQ(outside, OutsideLog{"open http://example.pl/cichy"});
  EXPECT_EQ(cues.openCalls, 0);  // sound is asked first

  settings.soundOn = true;
  outside.clear();
  // OpenNow has sent the bar down. This drive ends the descent and the next brings up the second
  // alert, whose arrival cue is the one expected.
  DriveSlide();
  DriveSlide();
  EXPECT_EQ(outside, OutsideLog{"cue alert1.mp3"});
}

TEST_F(CueTest, EveryCueIsSilentWhenTheAudioBackEndDoesNotOpen) {
  cues.opens = false;
  Queue(2, "Alert bez dźwięku", "http://example.pl/a");
  PresentAndRise();
  bar->OpenNow();
  EXPECT_EQ(outside, OutsideLog{"open http://example.pl/a"});
  // Shows that the silence came from the back end refusing to open, not from the bar never asking.
  EXPECT_GT(cues.openCalls, 0);
}

TEST_F(CueTest, AMissingCueFileSilencesOnlyThatCue) {
  // The file goes before the loop creates its bars, so each of them meets a folder without this
  // cue.
  folder.Remove("alert3.mp3");
  const std::pair<int, OutsideLog> cases[] = {
      {3, {}}, {2, {"cue alert2.mp3"}}, {4, {"cue alert4.mp3"}}};
  for (const auto& [level, cue] : cases) {
    CreateBar();
    outside.clear();
    Queue(level, "Alert poziomu " + std::to_string(level));
    PresentAndRise();
    EXPECT_EQ(outside, cue) << level;
  }
  bar->Inside().cues.Play("clicker");
  // Only the last entry is checked, as the log still holds the arrival cue of level 4.
  EXPECT_EQ(outside.back(), "cue clicker.mp3");
}

// A cue without a file, a path leading out of the folder and an empty name must all pass quietly.
TEST_F(CueTest, ACueNamedAfterNoFileIsSilent) {
  bar->Inside().cues.Play("alert7");
  bar->Inside().cues.Play("../alert1");
  bar->Inside().cues.Play("");
  EXPECT_TRUE(outside.empty());
}

// A shipped cue through the real audio output, on SDL's dummy driver.
class SoundingBarTest : public BarTest {
 protected:
  SdlAudioOutput output;
};

TEST_F(SoundingBarTest, TheArrivingBarSoundsItsShippedCue) {
  folder.CopyShippedAssets();
  // A bar of its own, because the fixture's bar is wired to the recording double. The shipped
  // files are copied first, as the fixture's cue files can't be decoded.
  TickerBar sounding(TickerBar::Services{screen, output, opener, clock}, settings, lists,
                     folder.Path());
  sounding.show();
  sounding.TakeFinalHeight();
  lists.waiting.Insert(MakeAlert(3, "Alarm", "http://example.pl/alarm", At(2024, 12, 14, 9, 0)),
                       QueueOrder::kArrival);
  sounding.PresentIfIdle();
  while (sounding.Inside().slide.IsSliding()) sounding.Inside().slide.OnSlideTick();
  EXPECT_TRUE(output.IsSounding());
}

}  // namespace
}  // namespace tekvino
