// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/FeedManagers.h"

#include <QList>

#include <utility>

#include "net/SystemProxyFactory.h"

namespace tekvino {

FeedManagers::FeedManagers(QObject* parent)
    : QObject(parent), cookies_(new QNetworkCookieJar(this)) {}

FeedManagers::~FeedManagers() {
  // Kept where a leak check still finds them.
  static auto* const kLeftToTheEnd = new QList<QNetworkAccessManager*>;
  for (const Lent& lent : std::as_const(managers_)) {
    // The jar goes with this object.
    lent.manager->setCookieJar(nullptr);
    lent.manager->setParent(nullptr);
    kLeftToTheEnd->append(lent.manager);
  }
}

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
