// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BodyReaders.h"

#include <QThread>

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/FeedFailure.h"
#include "engine/feed/FeedReader.h"
#include "platform/BackgroundPriority.h"

namespace tekvino {
namespace {

// Takes the body by value, so that it goes the moment it is read.
ArrivedFeed ReadBody(QByteArray body, const std::string& address, const std::string& charset) {
  FeedReading reading = ReadFeed(
      std::string_view(body.constData(), static_cast<std::size_t>(body.size())), address, charset);
  if (reading.failure) return {.failure = FeedFailureOf(*reading.failure), .items = {}};
  return {.failure = std::nullopt, .items = std::move(reading.items)};
}

}  // namespace

BodyReaders::BodyReaders(QObject* parent) : QObject(parent) {
  pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

BodyReaders::~BodyReaders() {
  // A worker posts its reading to this object: it must be done before this goes.
  DropAll();
  pool_.waitForDone();
}

void BodyReaders::Read(std::size_t index, QByteArray body, BodyPlaces::Place place,
                       std::string address, std::string charset) {
  pool_.start([this, generation = generation_, index, body = std::move(body),
               place = std::move(place), address = std::move(address),
               charset = std::move(charset)]() mutable {
    // No reading is in a hurry: it takes a core the interface thread leaves, and gives it back
    // the moment the bar must move. The pool's threads are ours alone.
    LowerThisThreadsPriority();
    ArrivedFeed feed = ReadBody(std::exchange(body, {}), address, charset);
    place.reset();
    QMetaObject::invokeMethod(
        this,
        [this, generation, index, feed = std::move(feed)] {
          if (generation == generation_) emit read(index, feed);
        },
        Qt::QueuedConnection);
  });
}

void BodyReaders::DropAll() {
  pool_.clear();
  ++generation_;
}

}  // namespace tekvino
