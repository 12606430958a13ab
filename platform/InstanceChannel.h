// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace tekvino {

// How a second start of the program reaches the copy already running: the running copy
// listens, and a later start asks it to open its menu instead of starting again.
class InstanceChannel : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // Takes the channel's name over and starts listening; false when it cannot.
  virtual bool Listen() = 0;
  // Stops listening and frees the name for a successor.
  virtual void Close() = 0;

 signals:
  void menuRequested();
};

}  // namespace tekvino
