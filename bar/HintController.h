// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "bar/HintPopup.h"

namespace tekvino {

// Shows a piece's hint once the pointer has rested on it: 1000 ms at first, 400 ms when it
// comes from another piece whose hint was showing; a hint goes after 6000 ms. Switched off, it
// shows none.
class HintController : public QObject {
  Q_OBJECT

 public:
  static constexpr int kFirstDelayMs = 1000;
  static constexpr int kNextDelayMs = 400;
  static constexpr int kHideAfterMs = 6000;

  // The popup is a window of its own owned by owner.
  explicit HintController(QWidget* owner);

  void Attach(QWidget* piece, const QString& text);
  // Off, a hint showing or waiting to show goes at once.
  void SwitchOn(bool on);

  const HintPopup& Popup() const { return *popup_; }
  // How long the hint of the piece under the pointer waits before it shows; 0 when none waits.
  int PendingDelayMs() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Enter(QWidget* piece);
  void Leave();
  void Show();
  void Cancel();

  HintPopup* popup_;
  QHash<QWidget*, QString> texts_;
  bool on_ = true;
  QWidget* piece_ = nullptr;  // the hinted piece under the pointer
  bool hintActive_ = false;   // a hint has shown since the pointer came onto the pieces
  QTimer showTimer_;
  QTimer hideTimer_;
};

}  // namespace tekvino
