// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QNetworkProxy>
#include <QString>

namespace tekvino {

// The proxies the system names for each request, as Linux network programs take them:
// http_proxy, https_proxy and no_proxy in either case, or the desktop's own settings. With none
// set every request goes direct. The answer for a scheme, host and port is asked once and kept:
// Qt asks libproxy on a thread of its own, and asking anew for every feed of every cycle only
// costs memory on that thread.
class SystemProxyFactory final : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;

 private:
  QHash<QString, QList<QNetworkProxy>> known_;
};

}  // namespace tekvino
