#include "net/SystemProxyFactory.h"

namespace tekvino {

QList<QNetworkProxy> SystemProxyFactory::queryProxy(const QNetworkProxyQuery& query) {
  return systemProxyForQuery(query);
}

}  // namespace tekvino
