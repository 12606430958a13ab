// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/RetryAfter.h"

#include <QLocale>

#include <algorithm>

namespace tekvino {
namespace {

constexpr qint64 kLongestWaitSeconds = 24 * 60 * 60;

}  // namespace

std::optional<QDateTime> ReadRetryAfter(const QByteArray& value, const QDateTime& now) {
  const QByteArray text = value.trimmed();
  QDateTime until;
  bool isNumber = false;
  const qlonglong seconds = text.toLongLong(&isNumber);
  if (isNumber) {
    if (seconds <= 0) return std::nullopt;
    until = now.addSecs(std::min<qlonglong>(seconds, kLongestWaitSeconds));
  } else {
    // The one date layout HTTP senders are to use: "Sun, 06 Nov 1994 08:49:37 GMT".
    until = QLocale::c().toDateTime(QString::fromLatin1(text),
                                    QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    until.setTimeSpec(Qt::UTC);
    if (!until.isValid() || until <= now) return std::nullopt;
    until = std::min(until, now.addSecs(kLongestWaitSeconds));
  }
  return until;
}

QString AskedToWait(const QDateTime& until, const QDateTime& now) {
  const QDateTime localUntil = until.toLocalTime();
  const bool today = localUntil.date() == now.toLocalTime().date();
  return QStringLiteral("server asked to wait until %1")
      .arg(localUntil.toString(today ? QStringLiteral("HH:mm") : QStringLiteral("dd.MM HH:mm")));
}

}  // namespace tekvino
