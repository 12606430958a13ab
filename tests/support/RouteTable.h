// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include "tests/support/TestResponse.h"

namespace tekvino {

struct RecordedRequest {
  quint16 port = 0;  // the server port it arrived on
  QByteArray method;
  QByteArray target;                      // path and query as sent
  QHash<QByteArray, QByteArray> headers;  // names lower-cased
};

// The server's routes and the requests it received, shared by the test's thread and the
// server's thread.
class RouteTable {
 public:
  void Set(const QString& path, const TestResponse& response);
  // Records request and returns how to answer it; a path without a route gets 404, a request
  // that sends back a validated route's validators 304.
  TestResponse Take(const QString& path, const RecordedRequest& request);
  int Count(const QString& path) const;
  QList<RecordedRequest> Requests(const QString& path) const;

 private:
  mutable QMutex mutex_;
  QHash<QString, TestResponse> routes_;
  QHash<QString, QList<RecordedRequest>> requests_;
};

}  // namespace tekvino
