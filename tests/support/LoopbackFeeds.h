// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "tests/support/HttpTestServer.h"
#include "tests/support/TestResponse.h"

namespace tekvino {

struct Route {
  QString path;
  TestResponse response;
};

// A loopback server with one plain and one TLS port. Addresses in tests are written with
// placeholders: {http} and {https} stand for "http://127.0.0.1:PORT" of the plain and the TLS
// port, {https-on-plain} speaks TLS to the plain port, {closed} is a port nobody listens on.
class LoopbackFeeds {
 public:
  LoopbackFeeds();

  bool Listening() const { return plainPort_ != 0 && tlsPort_ != 0; }
  QString Expand(QString text) const;
  // Routes the path on every port; placeholders in header values (Location) are expanded.
  void Serve(const Route& route);
  int RequestCount(const QString& path) const { return server_.RequestCount(path); }
  QList<RecordedRequest> Requests(const QString& path) const { return server_.Requests(path); }

 private:
  HttpTestServer server_;
  quint16 plainPort_ = 0;
  quint16 tlsPort_ = 0;
  quint16 closedPort_ = 0;
};

}  // namespace tekvino
