// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>

#include "bar/TickerBar.h"
#include "engine/Alert.h"
#include "engine/AlertLists.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Settings.h"
#include "tests/bar/BarDoubles.h"
#include "tests/support/TestDates.h"

namespace tekvino {

// Sizes of the fixture skins, those of the shipped ones. The arrows are clear over their first
// 36 pixels, where the clock and the counter lie.
inline constexpr QSize kBandSkin(700, 36);
inline constexpr QSize kLeftSkin(64, 37);
inline constexpr QSize kClockSkin(60, 37);
inline constexpr QSize kArrowsSkin(78, 37);
inline constexpr int kArrowsClear = 36;

// The colour that fills the fixture icon of a level, so that a test can tell icons apart.
QColor IconColour(int level);

// A program folder in a temporary directory: Images/ with plain coloured skins and level
// icons, and a cue file for every cue. The cue files are not real MP3s: only the recording
// double reads them.
class ProgramFolder {
 public:
  ProgramFolder();
  QString Path() const { return directory_.path(); }
  void Remove(const QString& relativePath) const;
  void Write(const QString& relativePath, const QByteArray& bytes) const;
  // Copies the shipped skins, icons and cues over the fixture ones.
  void CopyShippedAssets() const;

 private:
  QTemporaryDir directory_;
};

// An alert as the update cycle would queue it, its age as it was at admission.
Alert MakeAlert(int level, const std::string& title, const std::string& link, DateTime published);

class BarTest : public testing::Test {
 protected:
  BarTest();
  void SetUp() override;

  // What the fixture's bars talk to: the fake screen and the recording doubles.
  TickerBar::Services Doubles() { return {screen, cues, opener, clock}; }
  // A new bar over the current settings and empty lists; the old one, if any, goes.
  void CreateBar();
  void Queue(int level, const std::string& title, const std::string& link = "");
  // Drives the slide timer until the slide ends or turns round; the number of ticks it took.
  int DriveSlide();
  // The bar up with the next alert, as at the end of an update cycle.
  void PresentAndRise();

  template <typename Piece = QWidget>
  Piece* Find(const char* name) const {
    auto* piece = bar->findChild<Piece*>(name);
    EXPECT_NE(piece, nullptr) << name;
    return piece;
  }

  ProgramFolder folder;
  FakeScreen screen;
  OutsideLog outside;
  RecordingAudio cues{outside};
  LoggingUrlOpener opener{outside};
  FixedClock clock;
  Settings settings;
  AlertLists lists;
  std::unique_ptr<TickerBar> bar;
};

}  // namespace tekvino
