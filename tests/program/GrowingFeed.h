// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "tests/support/HttpTestServer.h"

namespace tekvino {

// One feed on a loopback server whose items the test adds as it goes: a title with the keyword
// of its level and a publication time some minutes before it was added.
class GrowingFeed {
 public:
  GrowingFeed();

  // config.ini with the feed, a keyword for each level ("jeden" to "cztery") and the given
  // lines of [config].
  QByteArray Config(const QByteArray& settings) const;
  // The link of the item added next.
  QByteArray NextLink() const;
  void Add(int level, int minutesOld);

 private:
  void Publish();

  HttpTestServer server_;
  quint16 port_;
  QByteArray body_;
  int items_ = 0;
};

}  // namespace tekvino
