// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/HintController.h"

#include <QCursor>
#include <QEvent>

namespace tekvino {

HintController::HintController(QWidget* owner) : QObject(owner), popup_(new HintPopup(owner)) {
  setObjectName("HintController");
  showTimer_.setSingleShot(true);
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(kHideAfterMs);
  connect(&showTimer_, &QTimer::timeout, this, &HintController::Show);
  // Timing out hides the popup but leaves hintActive_ set, so the next piece entered still gets
  // the shorter delay.
  connect(&hideTimer_, &QTimer::timeout, popup_, &QWidget::hide);
}

void HintController::Attach(QWidget* piece, const QString& text) {
  texts_.insert(piece, text);
  piece->installEventFilter(this);
}

void HintController::SwitchOn(bool on) {
  on_ = on;
  if (!on_) Cancel();
}

int HintController::PendingDelayMs() const {
  return showTimer_.isActive() ? showTimer_.interval() : 0;
}

bool HintController::eventFilter(QObject* watched, QEvent* event) {
  // The cast holds because Attach() installs this filter on widgets only.
  auto* piece = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Enter:
      if (on_) Enter(piece);
      break;
    case QEvent::Leave:
      // A late Leave from a piece that is no longer the current one must not stop the hint of its
      // successor.
      if (piece == piece_) Leave();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
      // piece_ stays set but no timer runs, so the hint does not come back until the pointer
      // enters a piece again, and then after the first delay.
      Cancel();
      break;
    default:
      break;
  }
  // The event goes on to the piece, since hints only watch.
  return false;
}

void HintController::Enter(QWidget* piece) {
  piece_ = piece;
  showTimer_.start(hintActive_ ? kNextDelayMs : kFirstDelayMs);
}

// The pointer leaves one piece and may be entering the next in the same dispatch: whether the
// shorter delay holds is settled once that dispatch is over.
void HintController::Leave() {
  piece_ = nullptr;
  showTimer_.stop();
  hideTimer_.stop();
  popup_->hide();
  QTimer::singleShot(0, this, [this] {
    // An Enter handled in between has set piece_ again, and the flag then survives.
    if (piece_ == nullptr) hintActive_ = false;
  });
}

void HintController::Show() {
  if (piece_ == nullptr) return;
  const QRect onScreen(piece_->mapToGlobal(QPoint(0, 0)), piece_->size());
  popup_->ShowFor(texts_.value(piece_), onScreen, QCursor::pos().x());
  hintActive_ = true;
  hideTimer_.start();
}

void HintController::Cancel() {
  showTimer_.stop();
  hideTimer_.stop();
  popup_->hide();
  hintActive_ = false;
}

}  // namespace tekvino
