// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QThreadPool>

#include <cstddef>
#include <string>

#include "app/ArrivedFeed.h"
#include "net/BodyPlaces.h"

namespace tekvino {

// Reads response bodies into items on worker threads, as many at once as the machine has
// cores, and reports each reading back on this object's thread. Each body is let go, with its
// place, as soon as it is read, so that only bodies still waiting for a worker are held besides
// those in reading.
class BodyReaders : public QObject {
  Q_OBJECT

 public:
  explicit BodyReaders(QObject* parent = nullptr);
  // Waits for the readings in progress; none of them is reported.
  ~BodyReaders() override;

  // Reads body as the feed at address (where it came from after any redirect) with the
  // charset the server named; read reports it later under index, never from inside this call.
  // The body's place goes with it.
  void Read(std::size_t index, QByteArray body, BodyPlaces::Place place, std::string address,
            std::string charset);
  // Forgets every reading not reported yet: those waiting never start, and those in progress
  // are not reported.
  void DropAll();

 signals:
  void read(std::size_t index, const tekvino::ArrivedFeed& feed);

 private:
  QThreadPool pool_;
  // Counts DropAll calls; a reading reports only when none came since it was asked for.
  quint64 generation_ = 0;
};

}  // namespace tekvino
