// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RouteTable.h"

#include <QMutexLocker>

namespace tekvino {
namespace {

// Decides how a request is answered and remembers it. Take records the request, looks up its path
// and lets StillCurrent choose between the route's response and a bare 304, all under one lock.
bool StillCurrent(const TestResponse& response, const RecordedRequest& request) {
  const auto sentBack = [&request](const QByteArray& header, const QByteArray& value) {
    // A missing header reads as empty, so without the isEmpty test a route with no etag would
    // match every request that sends none.
    return !value.isEmpty() && request.headers.value(header) == value;
  };
  return sentBack("if-none-match", response.etag) ||
         sentBack("if-modified-since", response.lastModified);
}

}  // namespace

void RouteTable::Set(const QString& path, const TestResponse& response) {
  const QMutexLocker lock(&mutex_);
  routes_.insert(path, response);
}

TestResponse RouteTable::Take(const QString& path, const RecordedRequest& request) {
  const QMutexLocker lock(&mutex_);
  // Recorded before the lookup, so requests that get 404 count too.
  requests_[path].append(request);
  const TestResponse response = routes_.value(path, TestResponse::Status(404));
  if (!StillCurrent(response, request)) return response;
  TestResponse notModified;
  notModified.status = 304;
  return notModified;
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
