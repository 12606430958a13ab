// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FeedFailureInEnglish.h"

namespace tekvino {

// Words a FeedFailure in English by its kind. Most kinds get a fixed sentence, some filled from
// the fields that belong to them; the network and TLS kinds at the end leave the switch and are
// told by the failure's own detail. The switch has no default, so a compiler that warns of
// unhandled enumerators can point at a new kind without words.
QString DescribeFeedFailureInEnglish(const FeedFailure& failure) {
  using Kind = FeedFailure::Kind;
  switch (failure.kind) {
    case Kind::kNotWebAddress:
      return QStringLiteral("not an http or https address");
    case Kind::kAskedToWait: {
      const QDateTime until = failure.askAgainAt.toLocalTime();
      // Both moments become local before their dates are compared, because the time shown is
      // local. Told at 23:50 on 3 May to wait until 00:20, the text reads "04.05 00:20"; told at
      // 14:00 to wait until 14:30, just "14:30".
      const bool sameDay = until.date() == failure.toldAt.toLocalTime().date();
      return QStringLiteral("server asked to wait until %1")
          .arg(until.toString(sameDay ? QStringLiteral("HH:mm") : QStringLiteral("dd.MM HH:mm")));
    }
    case Kind::kWaitedForConnection:
      return QStringLiteral("timed out waiting for a connection");
    case Kind::kConnectTimeout:
      return QStringLiteral("timed out connecting");
    case Kind::kHeadersTimeout:
      return QStringLiteral("headers too long or too slow");
    case Kind::kAnswerTimeout:
      return QStringLiteral("timed out waiting for the whole answer");
    case Kind::kBodyTooLong:
      return QStringLiteral("body longer than %1 bytes").arg(failure.byteLimit);
    case Kind::kHttpStatus:
      return QStringLiteral("HTTP status %1").arg(failure.httpStatus);
    case Kind::kNoHttpAnswer:
      return QStringLiteral("no HTTP answer");
    case Kind::kUndecodableBody:
      return QStringLiteral("body could not be decompressed (%1)").arg(failure.detail);
    case Kind::kUnknownEncoding:
      return QStringLiteral("body could not be decompressed (%1: not supported)")
          .arg(failure.detail);
    case Kind::kNotAFeed:
      return QStringLiteral("not a feed");
    case Kind::kWebPage:
      return QStringLiteral("a web page, not a feed");
    case Kind::kMalformedXml:
      // The detail quotes the document, so it is filled in last: a "%2" inside it would otherwise
      // be taken for a marker by the next arg().
      return QStringLiteral("not well-formed XML at line %1, column %2: %3")
          .arg(failure.line)
          .arg(failure.column)
          .arg(failure.detail);
    case Kind::kConnectionRefused:
    case Kind::kHostNotFound:
    case Kind::kConnectionClosed:
    case Kind::kTls:
    case Kind::kTooManyRedirects:
    case Kind::kInsecureRedirect:
    case Kind::kProxy:
    case Kind::kNetwork:
      break;
  }
  return failure.detail;
}

}  // namespace tekvino
