#include "bar/BarPieces.h"

#include <QFontMetrics>

#include "bar/PieceMouse.h"

namespace tekvino {

namespace {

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
constexpr int kCounterWidth = 20;
constexpr int kDateLeft = 10;
constexpr int kDateBox = 38;  // the date label's width before it first sizes itself
constexpr int kTextTop = 8;

// The clock overlaps the first pixels of the arrows, and the counter sits on the clock.
constexpr int kClockOverlap = 36;
constexpr int kCounterOffset = 37;
constexpr int kIconGap = 5;
constexpr int kBandOffset = 30;

template <typename Piece>
Piece* Dress(Piece* piece, const char* name, QPoint topLeft, Qt::CursorShape cursor,
             HintController* hints, const char* hint, std::function<void()> click,
             std::function<void()> rightRelease) {
  piece->setObjectName(name);
  piece->move(topLeft);
  piece->setCursor(cursor);
  new PieceMouse(piece, std::move(click), std::move(rightRelease));
  // Attached last, so it sees a press before the piece takes it.
  if (hints != nullptr) hints->Attach(piece, QString::fromUtf8(hint));
  return piece;
}

GlowLabel* Label(QWidget* form, const QFont& font, GlowLabel::Sizing sizing,
                 Qt::Alignment alignment) {
  auto* label = new GlowLabel(form, sizing, alignment);
  label->setFont(font);
  return label;
}

}  // namespace

BarPieces::BarPieces(QWidget* form, const QFont& labelFont, HintController* hints,
                     const BarActions& actions)
    : I_Podklad(Dress(new ImagePiece(form, ImagePiece::Sizing::kAutoSize), "I_Podklad",
                      QPoint(0, 1), Qt::PointingHandCursor, hints, kContentHint, actions.alertClick,
                      actions.markAllRead)),
      I_AlertIkona(Dress(new ImagePiece(form, ImagePiece::Sizing::kFixed), "I_AlertIkona",
                         QPoint(0, 1), Qt::PointingHandCursor, hints, kContentHint,
                         actions.alertClick, actions.markAllRead)),
      I_AlertLewy(Dress(new ImagePiece(form, ImagePiece::Sizing::kAutoSize), "I_AlertLewy",
                        QPoint(0, 0), Qt::ArrowCursor, hints, kDateHint, actions.alertClick,
                        actions.markAllRead)),
      L_AlertLewy(Dress(Label(form, labelFont, GlowLabel::Sizing::kAutoSizeWrap, Qt::AlignLeft),
                        "L_AlertLewy", QPoint(kDateLeft, 1), Qt::ArrowCursor, hints, kDateHint,
                        actions.alertClick, actions.markAllRead)),
      L_AlertTresc(Dress(Label(form, labelFont, GlowLabel::Sizing::kAutoSize, Qt::AlignHCenter),
                         "L_AlertTresc", QPoint(0, kTextTop), Qt::PointingHandCursor, hints,
                         kContentHint, actions.alertClick, actions.markAllRead)),
      I_AlertPrawy1(Dress(new ImagePiece(form, ImagePiece::Sizing::kAutoSize), "I_AlertPrawy1",
                          QPoint(0, 0), Qt::PointingHandCursor, hints, kClockHint,
                          actions.readLaterClick, actions.markAllRead)),
      L_AlertPrawy1(Dress(Label(form, labelFont, GlowLabel::Sizing::kFixed, Qt::AlignHCenter),
                          "L_AlertPrawy1", QPoint(0, kTextTop), Qt::PointingHandCursor, hints,
                          kClockHint, actions.readLaterClick, actions.markAllRead)),
      I_AlertStrzalki(Dress(new ImagePiece(form, ImagePiece::Sizing::kAutoSize), "I_AlertStrzalki",
                            QPoint(0, 0), Qt::PointingHandCursor, hints, kArrowsHint,
                            actions.openNowClick, nullptr)) {
  I_AlertIkona->resize(kIconWidth, kIconHeight);
  L_AlertLewy->resize(kDateBox, kDateBox);
  L_AlertLewy->SetText("-");
  L_AlertPrawy1->resize(kCounterWidth, QFontMetrics(labelFont).height() + 2);
  L_AlertPrawy1->SetText("-");
}

void BarPieces::LoadSkins(const QDir& images) {
  I_Podklad->Load(images.filePath("img_background.png"));
  I_AlertStrzalki->Load(images.filePath("img_right2.png"));
  I_AlertLewy->Load(images.filePath("img_left.png"));
  I_AlertPrawy1->Load(images.filePath("img_right1.png"));
}

void BarPieces::Place(int firstStep, int lastStep, int barWidth) {
  const auto runs = [&](int step) { return firstStep <= step && step <= lastStep; };
  if (runs(1)) I_AlertStrzalki->move(barWidth - I_AlertStrzalki->width(), I_AlertStrzalki->y());
  if (runs(2)) L_AlertTresc->resize(L_AlertTresc->width() + 2, L_AlertTresc->height());
  if (runs(3)) {
    L_AlertTresc->move(barWidth / 2 - L_AlertTresc->width() / 2, L_AlertTresc->y());
  }
  if (runs(4)) L_AlertTresc->raise();
  if (runs(5)) {
    I_AlertIkona->move(L_AlertTresc->x() - I_AlertIkona->width() - kIconGap, I_AlertIkona->y());
  }
  if (runs(6)) {
    I_AlertPrawy1->move(I_AlertStrzalki->x() - I_AlertPrawy1->width() + kClockOverlap,
                        I_AlertPrawy1->y());
  }
  if (runs(7)) L_AlertPrawy1->move(I_AlertPrawy1->x() + kCounterOffset, L_AlertPrawy1->y());
  if (runs(8)) {
    I_Podklad->move(barWidth / 2 - I_Podklad->width() / 2 - kBandOffset, I_Podklad->y());
  }
}

}  // namespace tekvino
