// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <chrono>

namespace tekvino {

// What HttpTestServer does with a request for one path.
struct TestResponse {
  enum class Kind {
    kAnswer,       // status line, headers and body
    kNeverAnswer,  // keeps the connection open and stays silent
    kClose,        // closes the connection without a word
    kEndlessHead,  // sends endlessHead again and again, never ending the headers
  };

  Kind kind = Kind::kAnswer;
  int status = 200;
  QList<QPair<QByteArray, QByteArray>> headers;  // Content-Length is added when missing
  QByteArray body;
  std::chrono::milliseconds delay{0};  // before the status line
  qsizetype dripBytes = 0;             // 0: the body in one write
  std::chrono::milliseconds dripInterval{0};
  // When set, the answer carries them, and a request that sends either one back is answered
  // 304 without a body.
  QByteArray etag;
  QByteArray lastModified;
  QByteArray endlessHead;

  static TestResponse Ok(const QByteArray& body,
                         const QByteArray& contentType = "application/rss+xml");
  static TestResponse Status(int status);
  static TestResponse Redirect(const QByteArray& location, int status = 302);
  static TestResponse OfSize(qsizetype bytes);
  static TestResponse NeverAnswer();
  static TestResponse Close();
  // A status line followed by header lines without end.
  static TestResponse EndlessHeaders();
  // "100 Continue" answers without end, never the real one.
  static TestResponse EndlessContinue();

  TestResponse& WithHeader(const QByteArray& name, const QByteArray& value);
  TestResponse& After(std::chrono::milliseconds wait);
  // The body in pieces of bytes, one every interval, the first right after the headers.
  TestResponse& Dripping(qsizetype bytes, std::chrono::milliseconds interval);
  TestResponse& Validated(const QByteArray& entityTag, const QByteArray& modified);
};

}  // namespace tekvino
