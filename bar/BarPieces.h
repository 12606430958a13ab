#pragma once

#include <QDir>
#include <QFont>
#include <QWidget>
#include <functional>

#include "bar/GlowLabel.h"
#include "bar/HintController.h"
#include "bar/ImagePiece.h"

namespace tekvino {

// What the pieces do when they are clicked.
struct BarActions {
  std::function<void()> alertClick;      // the content and the date: skip the alert
  std::function<void()> readLaterClick;  // the clock and the counter
  std::function<void()> openNowClick;    // the arrows
  std::function<void()> markAllRead;     // the right button, everywhere but on the arrows
};

// The eight pieces of the bar, created in their stacking order (each above the ones before),
// and the placement steps that lay them out along the bar.
class BarPieces {
 public:
  // hints is null when hints are switched off.
  BarPieces(QWidget* form, const QFont& labelFont, HintController* hints,
            const BarActions& actions);

  // The skins that exist in the folder; a missing or broken one leaves its piece empty.
  void LoadSkins(const QDir& images);

  // Placement steps firstStep to lastStep (1 to 8) along a bar of the given width.
  void Place(int firstStep, int lastStep, int barWidth);

  ImagePiece* const I_Podklad;        // the lighter band behind the content
  ImagePiece* const I_AlertIkona;     // the level icon
  ImagePiece* const I_AlertLewy;      // the left skin behind the date
  GlowLabel* const L_AlertLewy;       // the date and time, on two lines
  GlowLabel* const L_AlertTresc;      // the content: label, title and age
  ImagePiece* const I_AlertPrawy1;    // the clock
  GlowLabel* const L_AlertPrawy1;     // the number of alerts waiting
  ImagePiece* const I_AlertStrzalki;  // the arrows at the right end
};

}  // namespace tekvino
