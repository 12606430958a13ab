// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/SystemProxyFactory.h"

namespace tekvino {

// The key leaves out the path, so addresses on one scheme, host and port share the list stored by
// the first query while this factory lives.
QList<QNetworkProxy> SystemProxyFactory::queryProxy(const QNetworkProxyQuery& query) {
  const QString place = QStringLiteral("%1://%2:%3")
                            .arg(query.protocolTag(), query.peerHostName())
                            .arg(query.peerPort());
  auto known = known_.constFind(place);
  if (known == known_.cend()) known = known_.insert(place, systemProxyForQuery(query));
  return *known;
}

}  // namespace tekvino
