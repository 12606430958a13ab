// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFont>
#include <QWidget>
#include <cstddef>
#include <functional>

#include "bar/GlowLabel.h"
#include "bar/HintController.h"
#include "bar/ImagePiece.h"

namespace tekvino {

// What the pieces do when they are clicked.
struct BarActions {
  std::function<void()> skipAlert;     // the content and the date: skip the alert
  std::function<void()> saveForLater;  // the clock and the counter
  std::function<void()> openNow;       // the arrows
  std::function<void()> markAllRead;   // the right button, everywhere but on the arrows
};

// The eight pieces of the bar, created in their stacking order (each above the ones before),
// and the placement steps that lay them out along the bar.
class BarPieces {
 public:
  BarPieces(QWidget* bar, const QFont& labelFont, HintController& hints, const BarActions& actions);

  // The skins that exist in the folder; a missing or broken one leaves its piece empty.
  void LoadSkins(const QDir& images);

  // The layout along a bar of the given width, in the order the steps must run. Each step
  // places a piece from the pieces it leans on, so a later step never moves an earlier one.
  void LayOut(int barWidth);
  // The arrows against the right end.
  void AnchorArrows(int barWidth);
  // The content widened by two pixels, for its glow, centred on the bar and raised above the
  // band, with the level icon beside it on the left.
  void FitContent(int barWidth);
  // The clock on the arrows' clear part, and the waiting count on the clock.
  void PlaceClock();
  // The number of alerts waiting, every digit of it: the counter widens to the left as far as
  // its text needs, the clock with it, so that both still end where they always did.
  void ShowWaitingCount(std::size_t count);
  // The band centred behind the content.
  void CentreBand(int barWidth);

  ImagePiece* const band;            // the lighter band behind the content
  ImagePiece* const levelIcon;       // the level icon
  ImagePiece* const dateSkin;        // the left skin behind the date
  GlowLabel* const dateLabel;        // the date and time, on two lines
  GlowLabel* const contentLabel;     // the content: label, title and age
  ImagePiece* const readLaterClock;  // the clock
  GlowLabel* const waitingCount;     // the number of alerts waiting
  ImagePiece* const openArrows;      // the arrows at the right end
};

}  // namespace tekvino
