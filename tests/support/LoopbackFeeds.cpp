// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LoopbackFeeds.h"

#include <QTcpServer>

namespace tekvino {
namespace {

// Turns placeholder addresses into real loopback ones. The ports are settled once, on
// construction, and Expand writes them into texts and, for Serve, into header values. ClosedPort
// lets the system pick a port and frees it on return.
quint16 ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

}  // namespace

// The closed port is picked while the other two are open, so it differs from both.
LoopbackFeeds::LoopbackFeeds()
    : plainPort_(server_.Listen()),
      tlsPort_(server_.Listen(HttpTestServer::Transport::kTls)),
      closedPort_(ClosedPort()) {}

QString LoopbackFeeds::Expand(QString text) const {
  const QString base = QStringLiteral("%1://127.0.0.1:%2");
  text.replace(QStringLiteral("{http}"), base.arg(QStringLiteral("http")).arg(plainPort_));
  text.replace(QStringLiteral("{https}"), base.arg(QStringLiteral("https")).arg(tlsPort_));
  // The braces are part of the match, so {https} above leaves this one alone.
  text.replace(QStringLiteral("{https-on-plain}"),
               base.arg(QStringLiteral("https")).arg(plainPort_));
  text.replace(QStringLiteral("{closed}"), base.arg(QStringLiteral("http")).arg(closedPort_));
  return text;
}

void LoopbackFeeds::Serve(const Route& route) {
  TestResponse response = route.response;
  for (auto& [name, value] : response.headers) value = Expand(QString::fromUtf8(value)).toUtf8();
  server_.Route(route.path, response);
}

}  // namespace tekvino
