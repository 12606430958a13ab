// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/FeedManagers.h"

#include "net/SystemProxyFactory.h"

namespace tekvino {

FeedManagers::FeedManagers(QObject* parent)
    : QObject(parent), cookies_(new QNetworkCookieJar(this)) {}

QNetworkAccessManager& FeedManagers::For(const QUrl& address) {
  QNetworkAccessManager*& manager = managers_[address];
  if (manager == nullptr) {
    manager = new QNetworkAccessManager(this);
    // The manager owns its factory.
    manager->setProxyFactory(new SystemProxyFactory);
    // The manager takes the jar as its child; the jar stays this object's, for all of them.
    manager->setCookieJar(cookies_);
    cookies_->setParent(this);
  }
  return *manager;
}

}  // namespace tekvino
