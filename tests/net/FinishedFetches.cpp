// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/net/FinishedFetches.h"

#include <QTest>

namespace tekvino {
namespace {

// Collects the results a downloader reports, by fetch id, and lets a test wait for one of them or
// for a number of them. Waiting runs the event loop for at most 20 seconds, so a missing report
// becomes a failure and not a hang.
constexpr int kPatienceMs = 20000;

}  // namespace

FinishedFetches::FinishedFetches(FeedDownloader& downloader) {
  QObject::connect(&downloader, &FeedDownloader::finished, &downloader,
                   [this](FeedDownloader::FetchId id, const FetchResult& result) {
                     // A second report for an id replaces the first here but still raises the
                     // counter, so a double report shows.
                     results.insert(id, result);
                     ++reports;
                   });
}

std::optional<FetchResult> FinishedFetches::WaitFor(FeedDownloader::FetchId id) {
  if (!QTest::qWaitFor([&] { return results.contains(id); }, kPatienceMs)) return std::nullopt;
  return results.value(id);
}

bool FinishedFetches::WaitForCount(qsizetype count) {
  return QTest::qWaitFor([&] { return results.size() >= count; }, kPatienceMs);
}

}  // namespace tekvino
