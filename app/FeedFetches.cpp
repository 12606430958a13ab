// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedFetches.h"

#include <QElapsedTimer>
#include <QUrl>

#include "app/CycleSlice.h"
#include "common/QtText.h"

namespace tekvino {

FeedFetches::FeedFetches(FeedDownloader& downloader, QObject* parent)
    : QObject(parent), downloader_(downloader) {
  connect(&downloader_, &FeedDownloader::finished, this, &FeedFetches::Answered);
  connect(&readers_, &BodyReaders::read, this, &FeedFetches::arrived);
  fetchTimer_.setSingleShot(true);
  fetchTimer_.setInterval(0);
  connect(&fetchTimer_, &QTimer::timeout, this, &FeedFetches::StartNext);
}

void FeedFetches::Start(const std::vector<FeedEntry>& feeds, FeedDownloader::Condition condition) {
  addresses_.clear();
  for (const FeedEntry& feed : feeds) addresses_.push_back(feed.Address());
  condition_ = condition;
  nextToFetch_ = 0;
  fetches_.clear();
  StartNext();
}

void FeedFetches::StopAll() {
  fetchTimer_.stop();
  downloader_.AbortAll();
  fetches_.clear();
  // A reading still in progress must not reach the next cycle.
  readers_.DropAll();
}

void FeedFetches::StartNext() {
  // Starting a download sets up a connection pool and its thread: many feeds take long enough
  // to be felt, so they start a slice at a time, in list order.
  QElapsedTimer slice;
  slice.start();
  while (nextToFetch_ < addresses_.size()) {
    const QUrl url(FromWin1250(addresses_[nextToFetch_]));
    fetches_.insert(downloader_.Fetch(url, condition_), nextToFetch_);
    ++nextToFetch_;
    if (CycleSliceOver(slice) && nextToFetch_ < addresses_.size()) {
      fetchTimer_.start();
      return;
    }
  }
}

void FeedFetches::Answered(FeedDownloader::FetchId id, const FetchResult& result) {
  const auto found = fetches_.find(id);
  if (found == fetches_.end()) return;
  const std::size_t index = found.value();
  fetches_.erase(found);
  if (!result.ok) {
    emit arrived(index, {.failure = result.failure, .items = {}});
    return;
  }
  if (result.notModified) {
    emit arrived(index, {.notModified = true, .failure = std::nullopt, .items = {}});
    return;
  }
  // Links relative to the document resolve against where it came from.
  readers_.Read(index, result.body, result.bodyPlace,
                result.redirectedTo.isEmpty()
                    ? addresses_[index]
                    : result.redirectedTo.toString(QUrl::FullyEncoded).toStdString(),
                result.charset.toStdString());
}

}  // namespace tekvino
