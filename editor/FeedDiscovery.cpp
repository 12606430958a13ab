// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/FeedDiscovery.h"

#include <QUrl>

#include "common/QtText.h"
#include "common/WebUrl.h"
#include "engine/feed/FeedReader.h"

namespace tekvino {

// Downloads the web addresses among the given entries and reports which are web pages and what
// feeds they advertise. Start makes one record per entry in pages_ and ties each fetch id to its
// record's index in pending_. Arrived fills the record and drops the id, and the last id to go
// sends the report. Ids missing from pending_ are ignored, which is how a cancelled search stays
// silent.
FeedDiscovery::FeedDiscovery(QObject* parent) : QObject(parent) {
  // Web pages first: what a look behind a typed address mostly meets.
  downloader_.SetAccept(kDiscoveryAccept);
  connect(&downloader_, &FeedDownloader::finished, this, &FeedDiscovery::Arrived);
}

void FeedDiscovery::Start(const std::vector<FeedEntry>& entries) {
  Cancel();
  pages_.clear();
  for (const FeedEntry& entry : entries) {
    pages_.push_back({entry.Address(), entry.Text(), false, {}});
    if (const std::optional<QUrl> url = WebUrlFromText(FromWin1250(entry.Address()))) {
      // An index, not a pointer, since pages_ may move its records while it grows.
      pending_.insert(downloader_.Fetch(*url, FeedDownloader::Condition::kWhole),
                      pages_.size() - 1);
    }
  }
  // Without a web address to fetch, the report goes out before Start returns.
  if (pending_.isEmpty()) emit finished(pages_);
}

void FeedDiscovery::Cancel() {
  // Cleared first, so an answer sent during the abort finds no id.
  pending_.clear();
  downloader_.AbortAll();
}

void FeedDiscovery::Arrived(FeedDownloader::FetchId id, const FetchResult& result) {
  const auto found = pending_.constFind(id);
  if (found == pending_.cend()) return;
  DiscoveredPage& discovered = pages_[found.value()];
  pending_.erase(found);
  const FeedReading reading =
      result.ok ? ReadFeed(std::string_view(result.body.constData(),
                                            static_cast<std::size_t>(result.body.size())),
                           discovered.address, result.charset.toStdString())
                : FeedReading{};
  if (reading.IsWebPage()) {
    discovered.isWebPage = true;
    // A page that a redirect moved advertises its feeds relative to where it now stands.
    const QUrl page =
        result.redirectedTo.isEmpty() ? QUrl(FromWin1250(discovered.address)) : result.redirectedTo;
    for (const std::string& href : reading.advertisedFeeds) {
      // On a page under /news/, "rss.xml" becomes /news/rss.xml on the same host; a full address
      // stays as it is.
      const QUrl feed = page.resolved(QUrl(FromWin1250(href)));
      if (IsWebUrl(feed)) discovered.feeds.push_back(ToWin1250(feed.toString()));
    }
  }
  if (pending_.isEmpty()) emit finished(pages_);
}

}  // namespace tekvino
