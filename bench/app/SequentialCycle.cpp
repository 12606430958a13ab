// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/app/SequentialCycle.h"

#include <QEventLoop>
#include <QUrl>

#include "engine/feed/FeedReader.h"

namespace tekvino {

// Handles the feeds strictly one at a time: Download waits in a local event loop until its fetch
// has finished, and the body is read and its items admitted before the next request goes out. A
// failed download is skipped, and only items that were queued are counted.
std::size_t SequentialCycle::Run(const std::vector<FeedEntry>& entries, AdmissionContext& context) {
  std::size_t queued = 0;
  for (const FeedEntry& entry : entries) {
    const std::string& url = entry.Address();
    const FetchResult result = Download(url);
    if (!result.ok) continue;
    const FeedReading reading = ReadFeed(
        std::string_view(result.body.constData(), static_cast<std::size_t>(result.body.size())),
        url);
    for (const FeedItem& item : reading.items) {
      if (AdmitItem(item, entry, context).outcome == Admission::Outcome::kQueued) ++queued;
    }
  }
  return queued;
}

FetchResult SequentialCycle::Download(const std::string& url) {
  QEventLoop wait;
  FetchResult result;
  // The handler compares against this id, so the fetch comes first; finished must therefore arrive
  // from the event loop, not from within Fetch.
  const FeedDownloader::FetchId id = downloader_.Fetch(QUrl(QString::fromStdString(url)));
  const auto connection =
      QObject::connect(&downloader_, &FeedDownloader::finished,
                       [&](FeedDownloader::FetchId finished, const FetchResult& arrived) {
                         // The signal is shared by all fetches of this downloader, so another
                         // one's result must not end the wait.
                         if (finished != id) return;
                         result = arrived;
                         wait.quit();
                       });
  wait.exec();
  // The handler refers to locals of this call and must not outlive them.
  QObject::disconnect(connection);
  return result;
}

}  // namespace tekvino
