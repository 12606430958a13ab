// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/FeedManagers.h"

#include "net/SystemProxyFactory.h"

namespace tekvino {

FeedManagers::FeedManagers(QObject* parent)
    : QObject(parent), cookies_(new QNetworkCookieJar(this)) {}

QNetworkAccessManager& FeedManagers::Lend(const QUrl& address) {
  Lent& lent = managers_[address];
  if (lent.manager == nullptr) {
    lent.manager = new QNetworkAccessManager(this);
    // The manager owns its factory.
    lent.manager->setProxyFactory(new SystemProxyFactory);
    // The manager takes the jar as its child; the jar stays this object's, for all of them.
    lent.manager->setCookieJar(cookies_);
    cookies_->setParent(this);
  }
  ++lent.requests;
  return *lent.manager;
}

void FeedManagers::Return(const QUrl& address, bool givenUp) {
  const auto found = managers_.find(address);
  if (found == managers_.end() || --found->requests > 0 || givenUp) return;
  // Later: the request ending now is still on the manager's stack.
  found->manager->deleteLater();
  managers_.erase(found);
}

}  // namespace tekvino
