#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "tests/bar/BarFixture.h"

namespace tekvino {
namespace {

enum class Effect { kSkip, kReadLater, kOpenNow, kMarkAllRead, kNothing };

struct ClickCase {
  const char* piece;
  Qt::MouseButton button;
  Effect effect;
};

class ClickTest : public BarTest {
 protected:
  // The bar up with its first alert and two more waiting.
  void RiseWithTwoWaiting() {
    Queue(2, "Pierwszy alert na pasku", "http://example.pl/pierwszy");
    Queue(1, "Drugi czeka", "http://example.pl/drugi");
    Queue(0, "Trzeci czeka", "http://example.pl/trzeci");
    PresentAndRise();
    outside.clear();
  }

  // A point of the bar where the piece is the topmost thing under the pointer.
  QPoint PointOn(QWidget* piece) {
    for (int y = 0; y < piece->height(); ++y) {
      for (int x = 0; x < piece->width(); ++x) {
        const QPoint point = piece->mapTo(bar.get(), QPoint(x, y));
        if (bar->rect().contains(point) && bar->childAt(point) == piece) return point;
      }
    }
    ADD_FAILURE() << piece->objectName().toStdString() << " is nowhere to be clicked";
    return {};
  }

  // Through the window, as the user clicks: the bar decides which piece is hit.
  void Click(const char* piece, Qt::MouseButton button) {
    QTest::mouseClick(bar->windowHandle(), button, {}, PointOn(Find(piece)));
  }
};

TEST_F(ClickTest, EveryPieceAnswersEachButtonAsDesigned) {
  const ClickCase cases[] = {
      {"GradientAnim", Qt::LeftButton, Effect::kSkip},
      {"I_Podklad", Qt::LeftButton, Effect::kSkip},
      {"I_AlertIkona", Qt::LeftButton, Effect::kSkip},
      {"I_AlertLewy", Qt::LeftButton, Effect::kSkip},
      {"L_AlertLewy", Qt::LeftButton, Effect::kSkip},
      {"L_AlertTresc", Qt::LeftButton, Effect::kSkip},
      {"I_AlertPrawy1", Qt::LeftButton, Effect::kReadLater},
      {"L_AlertPrawy1", Qt::LeftButton, Effect::kReadLater},
      {"I_AlertStrzalki", Qt::LeftButton, Effect::kOpenNow},
      {"GradientAnim", Qt::RightButton, Effect::kMarkAllRead},
      {"I_Podklad", Qt::RightButton, Effect::kMarkAllRead},
      {"I_AlertIkona", Qt::RightButton, Effect::kMarkAllRead},
      {"I_AlertLewy", Qt::RightButton, Effect::kMarkAllRead},
      {"L_AlertLewy", Qt::RightButton, Effect::kMarkAllRead},
      {"L_AlertTresc", Qt::RightButton, Effect::kMarkAllRead},
      {"I_AlertPrawy1", Qt::RightButton, Effect::kMarkAllRead},
      {"L_AlertPrawy1", Qt::RightButton, Effect::kMarkAllRead},
      {"I_AlertStrzalki", Qt::RightButton, Effect::kNothing},
      {"GradientAnim", Qt::MiddleButton, Effect::kNothing},
      {"I_Podklad", Qt::MiddleButton, Effect::kNothing},
      {"I_AlertIkona", Qt::MiddleButton, Effect::kNothing},
      {"I_AlertLewy", Qt::MiddleButton, Effect::kNothing},
      {"L_AlertLewy", Qt::MiddleButton, Effect::kNothing},
      {"L_AlertTresc", Qt::MiddleButton, Effect::kNothing},
      {"I_AlertPrawy1", Qt::MiddleButton, Effect::kNothing},
      {"L_AlertPrawy1", Qt::MiddleButton, Effect::kNothing},
      {"I_AlertStrzalki", Qt::MiddleButton, Effect::kNothing},
  };
  for (const ClickCase& row : cases) {
    SCOPED_TRACE(std::string(row.piece) + " button " + std::to_string(row.button));
    CreateBar();
    RiseWithTwoWaiting();
    Click(row.piece, row.button);

    const bool moves = row.effect != Effect::kNothing;
    EXPECT_EQ(bar->Tag(), moves ? TFormTK::Direction::kDown : TFormTK::Direction::kUp);
    EXPECT_EQ(bar->IsSliding(), moves);
    EXPECT_EQ(bar->Queue().Size(), row.effect == Effect::kMarkAllRead ? 0U : 2U);
    EXPECT_EQ(bar->ReadLaterLinks().Size(), row.effect == Effect::kReadLater ? 1U : 0U);
    EXPECT_EQ(outside, row.effect == Effect::kOpenNow
                           ? (OutsideLog{"open http://example.pl/pierwszy", "cue clicker.mp3"})
                           : OutsideLog{});
  }
}

TEST_F(ClickTest, TheCursorShowsWhatCanBeClicked) {
  const std::pair<const char*, Qt::CursorShape> cases[] = {
      {"GradientAnim", Qt::PointingHandCursor},
      {"I_Podklad", Qt::PointingHandCursor},
      {"I_AlertIkona", Qt::PointingHandCursor},
      {"I_AlertLewy", Qt::ArrowCursor},
      {"L_AlertLewy", Qt::ArrowCursor},
      {"L_AlertTresc", Qt::PointingHandCursor},
      {"I_AlertPrawy1", Qt::PointingHandCursor},
      {"L_AlertPrawy1", Qt::PointingHandCursor},
      {"I_AlertStrzalki", Qt::PointingHandCursor},
  };
  for (const auto& [piece, shape] : cases) {
    EXPECT_EQ(Find(piece)->cursor().shape(), shape) << piece;
  }
}

TEST_F(ClickTest, APressThatEndsOffThePieceIsNoClick) {
  RiseWithTwoWaiting();
  auto* arrows = Find("I_AlertStrzalki");
  const QPoint on = PointOn(arrows);
  QTest::mousePress(bar->windowHandle(), Qt::LeftButton, {}, on);
  QTest::mouseRelease(bar->windowHandle(), Qt::LeftButton, {}, QPoint(900, 20));
  EXPECT_EQ(bar->Tag(), TFormTK::Direction::kUp);
  EXPECT_TRUE(outside.empty());
}

TEST_F(ClickTest, WithoutALinkTheClockAndTheArrowsDoNothing) {
  Queue(1, "Alert bez odnośnika");
  Queue(1, "Drugi alert bez odnośnika");
  PresentAndRise();
  outside.clear();
  Click("I_AlertStrzalki", Qt::LeftButton);
  Click("I_AlertPrawy1", Qt::LeftButton);
  Click("L_AlertPrawy1", Qt::LeftButton);
  EXPECT_EQ(bar->Tag(), TFormTK::Direction::kUp);
  EXPECT_FALSE(bar->IsSliding());
  EXPECT_TRUE(bar->ReadLaterLinks().Empty());
  EXPECT_TRUE(outside.empty());
  Click("L_AlertTresc", Qt::LeftButton);
  EXPECT_EQ(bar->Tag(), TFormTK::Direction::kDown);
}

TEST_F(ClickTest, TheClockAndTheArrowsUseTheLinkOfTheAlertOnShow) {
  bar->Queue().Insert(
      MakeAlert(1, "Ten sam tytuł", "http://example.pl/stary", At(2024, 12, 13, 9, 5)),
      QueueOrder::kArrival);
  bar->Queue().Insert(
      MakeAlert(1, "Ten sam tytuł", "http://example.pl/nowy#kotwica", At(2024, 12, 14, 9, 5)),
      QueueOrder::kArrival);
  PresentAndRise();
  outside.clear();
  EXPECT_EQ(bar->FindCurrentAlertLink(), "http://example.pl/stary");
  bar->AlertClick();
  DriveSlide();
  DriveSlide();
  outside.clear();
  Click("I_AlertStrzalki", Qt::LeftButton);
  EXPECT_EQ(outside, (OutsideLog{"open http://example.pl/nowy#kotwica", "cue clicker.mp3"}));
}

}  // namespace
}  // namespace tekvino
