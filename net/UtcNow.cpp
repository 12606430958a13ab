// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/UtcNow.h"

#include "engine/Clock.h"

namespace tekvino {

// Reads the clock's fields as local time, drops anything finer than a second, then converts to
// UTC.
QDateTime UtcNow(const Clock& clock) {
  const DateTimeFields now = DecodeDateTime(clock.Now());
  return QDateTime(QDate(now.year, now.month, now.day), QTime(now.hour, now.minute, now.second))
      .toUTC();
}

}  // namespace tekvino
