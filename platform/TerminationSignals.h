// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace tekvino {

// Turns the system's requests to end (log-off, shutdown, Ctrl+C) into an orderly quit of the
// event loop, so that the program takes itself down in its own order.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // Holds requests to end back until a TerminationSignals exists, so that one arriving while
  // the program is still being built is not lost and does not kill it half-made. Call first
  // thing, before any thread is started.
  static void HoldBack();

  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void terminationRequested();
};

}  // namespace tekvino
