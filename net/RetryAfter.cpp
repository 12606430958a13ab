// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/RetryAfter.h"

#include <QLocale>

#include <algorithm>

namespace tekvino {
namespace {

// Turns a Retry-After text into the moment to ask again, and such a moment into a failure that
// carries it.
constexpr qint64 kLongestWaitSeconds = 24 * 60 * 60;

}  // namespace

std::optional<QDateTime> ReadRetryAfter(const QByteArray& value, const QDateTime& now) {
  const QByteArray text = value.trimmed();
  QDateTime until;
  bool isNumber = false;
  const qlonglong seconds = text.toLongLong(&isNumber);
  if (isNumber) {
    if (seconds <= 0) return std::nullopt;
    // Capped before it is added, so a huge count cannot overflow the date: 172800 becomes 86400.
    until = now.addSecs(std::min<qlonglong>(seconds, kLongestWaitSeconds));
  } else {
    // The one date layout HTTP senders are to use: "Sun, 06 Nov 1994 08:49:37 GMT".
    until = QLocale::c().toDateTime(QString::fromLatin1(text),
                                    QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    // The quoted GMT matches only as literal text and leaves the parsed time local; this relabels
    // it as UTC without shifting 08:49:37.
    until.setTimeSpec(Qt::UTC);
    if (!until.isValid() || until <= now) return std::nullopt;
    until = std::min(until, now.addSecs(kLongestWaitSeconds));
  }
  return until;
}

FeedFailure AskedToWait(const QDateTime& until, const QDateTime& now) {
  return {.kind = FeedFailure::Kind::kAskedToWait, .askAgainAt = until, .toldAt = now};
}

}  // namespace tekvino
