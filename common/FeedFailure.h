// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "engine/feed/FeedReader.h"

namespace tekvino {

// Why a feed gave no document: what happened, with what the words need, never how to say it.
// The layer that shows it words it (the program in Polish, tekvino-cli in English).
struct FeedFailure {
  enum class Kind {
    kNotWebAddress,        // not http or https: refused without a request
    kAskedToWait,          // the server asked (429 or 503 with Retry-After) to wait until then
    kWaitedForConnection,  // the request limit passed before a connection was free
    kConnectTimeout,       // the connection or its TLS handshake took too long
    kHeadersTimeout,       // the answer's headers came too slowly or without end
    kAnswerTimeout,        // the request limit passed before the whole answer came
    kBodyTooLong,          // the body grew past the limit
    kHttpStatus,           // an answer that is no document: 4xx, 5xx, an unfollowed 3xx
    kNoHttpAnswer,         // an answer without a status
    kUndecodableBody,      // compressed in a known way, but broken
    kUnknownEncoding,      // compressed in a way we cannot undo
    kConnectionRefused,
    kHostNotFound,
    kConnectionClosed,  // the server closed the connection before the answer ended
    kTls,               // the TLS handshake failed: a certificate not trusted, say
    kTooManyRedirects,
    kInsecureRedirect,  // a redirect from https to http
    kProxy,             // the proxy refused, closed, was not found or wants logging in
    kNetwork,           // any other network error
    kNotAFeed,          // the body is too short, or text in no encoding a feed may have
    kWebPage,           // the body is an HTML page
    kMalformedXml,      // the document is broken before its first item
  };

  Kind kind = Kind::kNetwork;
  // kHttpStatus: the status; 0 otherwise.
  int httpStatus = 0;
  // kMalformedXml: where the first fault is, counted from 1 (the column in bytes).
  qsizetype line = 0;
  qsizetype column = 0;
  // kAskedToWait: until when, and when the wait was told; whether that is still today is
  // judged from then.
  QDateTime askAgainAt = {};
  QDateTime toldAt = {};
  // kBodyTooLong: the limit.
  qint64 byteLimit = 0;
  // In English, as the lower layer has it: Qt's or the system's words for the network and TLS
  // kinds, the fault for kMalformedXml, the encoding for the two of a compressed body.
  QString detail = {};

  bool operator==(const FeedFailure&) const = default;
};

// A reading failure of the engine's as one of a feed.
FeedFailure FeedFailureOf(const ReadingFailure& failure);

}  // namespace tekvino
