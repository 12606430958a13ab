#pragma once

#include <QList>
#include <QNetworkProxy>

namespace tekvino {

// The proxies the system names for each request, as Linux network programs take them:
// http_proxy, https_proxy and no_proxy in either case, or the desktop's own settings. With none
// set every request goes direct.
class SystemProxyFactory final : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;
};

}  // namespace tekvino
