// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayHint.h"

#include <QLocale>

#include "tray/FeedFailureInPolish.h"

namespace tekvino {
namespace {

// The time of day without a zone name.
QString LongTimeText(const QTime& time) {
  const QLocale locale = QLocale::system();
  // In a Qt time format "t" stands for the time zone, which a bare QTime does not know. "HH:mm:ss
  // t" becomes "HH:mm:ss " and, trimmed, shows 10:15 as "10:15:00".
  QString format = locale.timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));
  return locale.toString(time, format.trimmed());
}

}  // namespace

QString TrayHint(const CycleReport& report) {
  switch (report.status) {
    case CycleReport::Status::kFetched:
      return QString::fromUtf8("Tekvino\nWiadomości pobrane o: ") + LongTimeText(report.finishedAt);
    case CycleReport::Status::kDownloading:
      return QString::fromUtf8("Tekvino\nTrwa pobieranie wiadomości...");
    case CycleReport::Status::kFeedFailed:
      // failedFeed is put in as it stands, so it has to bring its own separator, as in
      // "example.org/rss: ".
      return QString::fromUtf8("Tekvino\nCo najmniej jeden kanał nie odpowiada!\n") +
             report.failedFeed + DescribeFeedFailure(report.failure);
    case CycleReport::Status::kNoConnection:
      return QStringLiteral("Tekvino\nProblem z Internetem!");
  }
  // Reached only by a value outside the four statuses.
  return QStringLiteral("Tekvino");
}

}  // namespace tekvino
