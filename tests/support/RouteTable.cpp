#include "tests/support/RouteTable.h"

#include <QMutexLocker>

namespace tekvino {

void RouteTable::Set(const QString& path, const TestResponse& response) {
  const QMutexLocker lock(&mutex_);
  routes_.insert(path, response);
}

TestResponse RouteTable::Take(const QString& path, const RecordedRequest& request) {
  const QMutexLocker lock(&mutex_);
  requests_[path].append(request);
  return routes_.value(path, TestResponse::Status(404));
}

int RouteTable::Count(const QString& path) const {
  const QMutexLocker lock(&mutex_);
  return static_cast<int>(requests_.value(path).size());
}

QList<RecordedRequest> RouteTable::Requests(const QString& path) const {
  const QMutexLocker lock(&mutex_);
  return requests_.value(path);
}

}  // namespace tekvino
