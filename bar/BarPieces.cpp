// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/BarPieces.h"

#include <QFontMetrics>
#include <algorithm>

#include "bar/PieceMouse.h"

namespace tekvino {

namespace {

// The hints hold Polish letters as UTF-8 bytes, which is why Dress turns them into text with
// fromUtf8.
const char* const kContentHint =
    "Kliknij treść, aby pominąć ten alert i przejść do kolejnego alertu z kolejki (jeśli są "
    "oczekujące).";
const char* const kDateHint = "Data i godzina powstania tego alertu.";
const char* const kClockHint =
    "Suma nie przeczytanych alertów.\nKliknij zegar, aby otworzyć ten alert w przeglądarce po "
    "zapoznaniu się z pozostałymi oczekującymi alertami.";
const char* const kArrowsHint =
    "Kliknij strzałki, aby otworzyć teraz pełną treść tego alertu w przeglądarce.";

constexpr int kIconWidth = 55;
constexpr int kIconHeight = 36;
constexpr int kCounterWidth = 20;  // at least; a longer count widens it and the clock
constexpr int kDateLeft = 10;
constexpr int kDateBox = 38;  // the date label's width before it first sizes itself
constexpr int kTextTop = 8;

// The clock overlaps the first pixels of the arrows, and the counter sits on the clock.
constexpr int kClockOverlap = 36;
// Measured from the clock's left edge, so the counter must be placed after the clock.
constexpr int kCounterOffset = 37;
constexpr int kIconGap = 5;
constexpr int kBandOffset = 30;

// Gives a new piece its name, place, cursor, clicks and hint, and returns it with its own type, so
// that the constructor can fill the const members in their initialisers.
template <typename Piece>
Piece* Dress(Piece* piece, const char* name, QPoint topLeft, Qt::CursorShape cursor,
             HintController& hints, const char* hint, std::function<void()> click,
             std::function<void()> rightRelease) {
  piece->setObjectName(name);
  piece->move(topLeft);
  piece->setCursor(cursor);
  new PieceMouse(piece, std::move(click), std::move(rightRelease));
  // Attached last, so it sees a press before the piece takes it.
  hints.Attach(piece, QString::fromUtf8(hint));
  return piece;
}

GlowLabel* Label(QWidget* bar, const QFont& font, GlowLabel::Sizing sizing,
                 Qt::Alignment alignment) {
  auto* label = new GlowLabel(bar, sizing, alignment);
  label->setFont(font);
  return label;
}

}  // namespace

// Members are initialised in the order the class declares them, and a later child widget stands
// above an earlier one, so reordering the declarations in the header would restack the bar. The
// arrows alone get no right-button action.
BarPieces::BarPieces(QWidget* bar, const QFont& labelFont, HintController& hints,
                     const BarActions& actions)
    : band(Dress(new ImagePiece(bar, ImagePiece::Sizing::kAutoSize), "band", QPoint(0, 1),
                 Qt::PointingHandCursor, hints, kContentHint, actions.skipAlert,
                 actions.markAllRead)),
      levelIcon(Dress(new ImagePiece(bar, ImagePiece::Sizing::kFixed), "levelIcon", QPoint(0, 1),
                      Qt::PointingHandCursor, hints, kContentHint, actions.skipAlert,
                      actions.markAllRead)),
      dateSkin(Dress(new ImagePiece(bar, ImagePiece::Sizing::kAutoSize), "dateSkin", QPoint(0, 0),
                     Qt::ArrowCursor, hints, kDateHint, actions.skipAlert, actions.markAllRead)),
      dateLabel(Dress(Label(bar, labelFont, GlowLabel::Sizing::kAutoSizeWrap, Qt::AlignLeft),
                      "dateLabel", QPoint(kDateLeft, 1), Qt::ArrowCursor, hints, kDateHint,
                      actions.skipAlert, actions.markAllRead)),
      contentLabel(Dress(Label(bar, labelFont, GlowLabel::Sizing::kAutoSize, Qt::AlignHCenter),
                         "contentLabel", QPoint(0, kTextTop), Qt::PointingHandCursor, hints,
                         kContentHint, actions.skipAlert, actions.markAllRead)),
      readLaterClock(Dress(new ImagePiece(bar, ImagePiece::Sizing::kAutoSize), "readLaterClock",
                           QPoint(0, 0), Qt::PointingHandCursor, hints, kClockHint,
                           actions.saveForLater, actions.markAllRead)),
      waitingCount(Dress(Label(bar, labelFont, GlowLabel::Sizing::kFixed, Qt::AlignHCenter),
                         "waitingCount", QPoint(0, kTextTop), Qt::PointingHandCursor, hints,
                         kClockHint, actions.saveForLater, actions.markAllRead)),
      openArrows(Dress(new ImagePiece(bar, ImagePiece::Sizing::kAutoSize), "openArrows",
                       QPoint(0, 0), Qt::PointingHandCursor, hints, kArrowsHint, actions.openNow,
                       nullptr)) {
  levelIcon->resize(kIconWidth, kIconHeight);
  dateLabel->resize(kDateBox, kDateBox);
  // The dash stands in the label until the first real text is set.
  dateLabel->SetText("-");
  waitingCount->resize(kCounterWidth, QFontMetrics(labelFont).height() + 2);
  waitingCount->SetText("-");
}

void BarPieces::LoadSkins(const QDir& images) {
  band->Load(images.filePath("img_background.png"));
  openArrows->Load(images.filePath("img_right2.png"));
  dateSkin->Load(images.filePath("img_left.png"));
  readLaterClock->Load(images.filePath("img_right1.png"));
}

// The clock is placed from the arrows' position, so the arrows must be anchored first; the level
// icon likewise follows the content inside FitContent. The band needs only the bar's width and its
// own.
void BarPieces::LayOut(int barWidth) {
  AnchorArrows(barWidth);
  FitContent(barWidth);
  PlaceClock();
  CentreBand(barWidth);
}

void BarPieces::AnchorArrows(int barWidth) {
  openArrows->move(barWidth - openArrows->width(), openArrows->y());
}

void BarPieces::FitContent(int barWidth) {
  // Widened before the move, which centres by the new width: on a bar 1000 wide, a label of 300
  // becomes 302 and lands at 500 - 151 = 349.
  contentLabel->resize(contentLabel->width() + 2, contentLabel->height());
  contentLabel->move(barWidth / 2 - contentLabel->width() / 2, contentLabel->y());
  contentLabel->raise();
  // With the content at 349 and the icon 55 wide, the icon lands at 349 - 55 - 5 = 289.
  levelIcon->move(contentLabel->x() - levelIcon->width() - kIconGap, levelIcon->y());
}

void BarPieces::PlaceClock() {
  // Arrows at 900 and a clock 80 wide put the clock at 900 - 80 + 36 = 856, and the counter at 856
  // + 37 = 893.
  readLaterClock->move(openArrows->x() - readLaterClock->width() + kClockOverlap,
                       readLaterClock->y());
  waitingCount->move(readLaterClock->x() + kCounterOffset, waitingCount->y());
}

void BarPieces::ShowWaitingCount(std::size_t count) {
  waitingCount->SetText(QString::number(count));
  // Reckoned from the base width each time, not from the present one, so a shorter count takes the
  // widening back. A text that needs 26 pixels gives 6, and one that needs 15 gives 0.
  const int widening = std::max(0, waitingCount->WidthForText() - kCounterWidth);
  waitingCount->resize(kCounterWidth + widening, waitingCount->height());
  readLaterClock->Widen(widening);
  // Both widths have changed, so the clock is placed again from the arrows, which stay where they
  // are, and the counter from the clock.
  PlaceClock();
}

void BarPieces::CentreBand(int barWidth) {
  // The band's middle lies 30 pixels left of the bar's: on a bar 1000 wide, a band of 400 starts
  // at 500 - 200 - 30 = 270.
  band->move(barWidth / 2 - band->width() / 2 - kBandOffset, band->y());
}

}  // namespace tekvino
