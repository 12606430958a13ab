// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestResponse.h"

namespace tekvino {

// Builds the canned responses that a test server plays back. The static functions start from the
// struct's defaults and set what differs; the others change the object they are called on and
// return it, so calls can be chained after a static one.
TestResponse TestResponse::Ok(const QByteArray& body, const QByteArray& contentType) {
  TestResponse response;
  response.body = body;
  response.headers.append({"Content-Type", contentType});
  return response;
}

TestResponse TestResponse::Status(int status) {
  TestResponse response;
  response.status = status;
  response.body = "status " + QByteArray::number(status);
  return response;
}

TestResponse TestResponse::Redirect(const QByteArray& location, int status) {
  TestResponse response;
  response.status = status;
  response.headers.append({"Location", location});
  return response;
}

TestResponse TestResponse::OfSize(qsizetype bytes) {
  // The body is exactly this many bytes, all the same letter, so a test can aim just below or
  // above a size limit.
  return Ok(QByteArray(bytes, 'x'), "text/plain");
}

TestResponse TestResponse::NeverAnswer() {
  TestResponse response;
  response.kind = Kind::kNeverAnswer;
  return response;
}

TestResponse TestResponse::Close() {
  TestResponse response;
  response.kind = Kind::kClose;
  return response;
}

TestResponse TestResponse::EndlessHeaders() {
  TestResponse response;
  response.kind = Kind::kEndlessHead;
  // Ends the status line but not the head: no blank line ever follows, so the client keeps reading
  // headers.
  response.body = "HTTP/1.1 200 OK\r\n";
  // One line is 11 + 1000 + 2 = 1013 bytes.
  response.endlessHead = "X-Padding: " + QByteArray(1000, 'x') + "\r\n";
  return response;
}

TestResponse TestResponse::EndlessContinue() {
  TestResponse response;
  response.kind = Kind::kEndlessHead;
  // Each piece is a complete interim answer with its own blank line, after which a client must go
  // on waiting for the final one.
  response.endlessHead = "HTTP/1.1 100 Continue\r\n\r\n";
  return response;
}

TestResponse& TestResponse::WithHeader(const QByteArray& name, const QByteArray& value) {
  // Appends without replacing, so a name given twice is sent twice.
  headers.append({name, value});
  return *this;
}

TestResponse& TestResponse::After(std::chrono::milliseconds wait) {
  delay = wait;
  return *this;
}

TestResponse& TestResponse::Dripping(qsizetype bytes, std::chrono::milliseconds interval) {
  dripBytes = bytes;
  dripInterval = interval;
  return *this;
}

TestResponse& TestResponse::Validated(const QByteArray& entityTag, const QByteArray& modified) {
  etag = entityTag;
  lastModified = modified;
  // An empty value adds no header, so a response can carry just one of the two.
  if (!etag.isEmpty()) headers.append({"ETag", etag});
  if (!lastModified.isEmpty()) headers.append({"Last-Modified", lastModified});
  return *this;
}

}  // namespace tekvino
