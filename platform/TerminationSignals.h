#pragma once

#include <QObject>

namespace tekvino {

// Turns the system's requests to end (log-off, shutdown, Ctrl+C) into an orderly quit of the
// event loop, so that the program takes itself down in its own order.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void terminationRequested();
};

}  // namespace tekvino
