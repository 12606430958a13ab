// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/FeedFailureInPolish.h"

#include <QLocale>

namespace tekvino {
namespace {

// The name of a status a reader may meet; empty for the rest.
QString StatusName(int status) {
  // A status without a name is not an error: HttpStatus then shows the number alone.
  switch (status) {
    case 400:
      return QString::fromUtf8("błędne żądanie");
    case 401:
      return QString::fromUtf8("wymaga logowania");
    case 403:
      return QString::fromUtf8("brak dostępu");
    case 404:
      return QString::fromUtf8("nie znaleziono");
    case 408:
      return QString::fromUtf8("przekroczony czas żądania");
    case 410:
      return QString::fromUtf8("usunięto");
    case 429:
      return QString::fromUtf8("zbyt wiele żądań");
    case 451:
      return QString::fromUtf8("niedostępne z powodów prawnych");
    case 500:
      return QString::fromUtf8("błąd serwera");
    case 502:
      return QString::fromUtf8("błędna brama");
    case 503:
      return QString::fromUtf8("usługa niedostępna");
    case 504:
      return QString::fromUtf8("przekroczony czas bramy");
    default:
      return {};
  }
}

// 404 gives "HTTP 404 – nie znaleziono"; 418, which has no name here, gives "HTTP 418".
QString HttpStatus(int status) {
  const QString name = StatusName(status);
  const QString number = QStringLiteral("HTTP %1").arg(status);
  return name.isEmpty() ? number : number + QString::fromUtf8(" – ") + name;
}

// Tells the time alone when the wait ends on the day the server asked for it, and puts day and
// month before it otherwise.
QString AskedToWait(const FeedFailure& failure) {
  const QDateTime until = failure.askAgainAt.toLocalTime();
  // Both times are made local before their dates are compared, since the reader's day can change
  // at another hour than UTC's. Two hours ahead of UTC, told at 21:30 UTC on 10 March to wait
  // until 22:30 UTC, the reader's clock goes from 23:30 to 00:30, so the hint says "11.03 00:30".
  const bool sameDay = until.date() == failure.toldAt.toLocalTime().date();
  return QString::fromUtf8("serwer prosi o przerwę do %1")
      .arg(until.toString(sameDay ? QStringLiteral("HH:mm") : QStringLiteral("dd.MM HH:mm")));
}

// Puts a colon and the detail after the words, or leaves the words bare when there is no detail,
// so that no hint ends in a loose colon. The words are UTF-8.
QString WithDetail(const char* words, const QString& detail) {
  const QString text = QString::fromUtf8(words);
  return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
}

}  // namespace

QString DescribeFeedFailure(const FeedFailure& failure) {
  using Kind = FeedFailure::Kind;
  // There is no default, so a compiler that checks switches over enums can point out a new kind
  // that has no words yet.
  switch (failure.kind) {
    case Kind::kNotWebAddress:
      return QString::fromUtf8("to nie jest adres http ani https");
    case Kind::kAskedToWait:
      return AskedToWait(failure);
    case Kind::kWaitedForConnection:
      return QString::fromUtf8("przekroczony czas oczekiwania na połączenie");
    case Kind::kConnectTimeout:
      return QString::fromUtf8("przekroczony czas łączenia z serwerem");
    case Kind::kHeadersTimeout:
      return QString::fromUtf8("serwer odpowiada zbyt wolno");
    case Kind::kAnswerTimeout:
      return QString::fromUtf8("przekroczony czas oczekiwania na odpowiedź");
    case Kind::kBodyTooLong:
      // Rounded to whole units, in powers of 1024 with the Polish locale's unit names: a limit of
      // 10485760 bytes reads as 10 mebibytes.
      return QString::fromUtf8("za duża odpowiedź (ponad %1)")
          .arg(QLocale(QLocale::Polish).formattedDataSize(failure.byteLimit, 0));
    case Kind::kHttpStatus:
      // The one kind whose words depend on a number from the server; the name is looked up by
      // status.
      return HttpStatus(failure.httpStatus);
    case Kind::kNoHttpAnswer:
      return QString::fromUtf8("serwer nie odpowiedział po HTTP");
    case Kind::kUndecodableBody:
      return QString::fromUtf8("uszkodzona skompresowana odpowiedź (%1)").arg(failure.detail);
    case Kind::kUnknownEncoding:
      return QString::fromUtf8("nieznana kompresja odpowiedzi (%1)").arg(failure.detail);
    case Kind::kConnectionRefused:
      return QString::fromUtf8("serwer odrzucił połączenie");
    case Kind::kHostNotFound:
      return QString::fromUtf8("nie znaleziono serwera");
    case Kind::kConnectionClosed:
      return QString::fromUtf8("serwer zerwał połączenie");
    case Kind::kTls:
      return WithDetail("błąd połączenia szyfrowanego", failure.detail);
    case Kind::kTooManyRedirects:
      return QString::fromUtf8("zbyt wiele przekierowań");
    case Kind::kInsecureRedirect:
      return QString::fromUtf8("przekierowanie z https na niezaszyfrowane http");
    case Kind::kProxy:
      return WithDetail("błąd serwera proxy", failure.detail);
    // Shares the return after the switch, which also serves a value outside the enum.
    case Kind::kNetwork:
      break;
    case Kind::kNotAFeed:
      return QString::fromUtf8("to nie jest kanał RSS");
    case Kind::kWebPage:
      return QString::fromUtf8("strona WWW, nie kanał RSS");
    case Kind::kMalformedXml:
      // Each arg() fills the lowest marker left, so the line has to come before the column.
      return QString::fromUtf8("niepoprawny XML (wiersz %1, kolumna %2)")
          .arg(failure.line)
          .arg(failure.column);
  }
  return WithDetail("błąd sieci", failure.detail);
}

}  // namespace tekvino
