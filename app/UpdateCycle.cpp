// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdateCycle.h"

#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/LocaleInfo.h"
#include "common/QtText.h"
#include "engine/Admission.h"
#include "engine/AlertLists.h"
#include "engine/Classifier.h"
#include "engine/FeedAddress.h"
#include "engine/FeedLabel.h"
#include "engine/PatternError.h"
#include "engine/PatternGiveUp.h"
#include "engine/feed/FeedReader.h"
#include "platform/ConnectionProbe.h"
#include "platform/FullScreenProbe.h"

namespace tekvino {
namespace {

QTime TimeOfDay(DateTime moment) {
  const DateTimeFields fields = DecodeDateTime(moment);
  return QTime(fields.hour, fields.minute, fields.second);
}

}  // namespace

UpdateCycle::UpdateCycle(Services services, State state, std::function<int()> barWidth,
                         QObject* parent)
    : QObject(parent), services_(services), state_(state), barWidth_(std::move(barWidth)) {
  connect(&services_.downloader, &FeedDownloader::finished, this, &UpdateCycle::FeedArrived);
}

UpdateCycle::~UpdateCycle() = default;

void UpdateCycle::StartUpdate() {
  if (state_.feeds.feedAddresses.empty()) return;
  if (running_) {
    restartRequested_ = true;
    return;
  }
  if (!services_.connection.IsInternetConnected()) {
    emit reported({.status = CycleReport::Status::kNoConnection});
    return;
  }
  BeginCycle();
}

void UpdateCycle::StartWholeUpdate() {
  askWhole_ = true;
  StartUpdate();
}

void UpdateCycle::OnUpdateTimer() {
  if (running_) return;
  if (state_.settings.pauseBehindFullScreen && services_.fullScreen.IsForegroundFullScreen())
    return;
  StartUpdate();
}

void UpdateCycle::UseNewLists() { newLists_ = running_; }

std::vector<PreviewTitle> UpdateCycle::LastTitles() const {
  std::vector<PreviewTitle> titles;
  for (const std::string& entry : state_.feeds.feedAddresses) {
    std::ranges::copy_if(state_.lists.lastTitles, std::back_inserter(titles),
                         [&entry](const PreviewTitle& title) { return title.feedEntry == entry; });
  }
  return titles;
}

void UpdateCycle::BeginCycle() {
  running_ = true;
  anyQueued_ = false;
  report_ = {};
  unrecognisedDates_.clear();
  // The walk uses the list as it stood at the start, whatever the editor does meanwhile.
  cycleFeeds_ = state_.feeds.feedAddresses;
  arrived_.assign(cycleFeeds_.size(), std::nullopt);
  nextToProcess_ = 0;
  fetches_.clear();
  classifier_ = std::make_unique<Classifier>(state_.feeds);
  emit reported({.status = CycleReport::Status::kDownloading});
  const auto condition =
      askWhole_ ? FeedDownloader::Condition::kWhole : FeedDownloader::Condition::kIfChanged;
  askWhole_ = false;
  for (std::size_t index = 0; index < cycleFeeds_.size(); ++index) {
    const QUrl url(FromWin1250(FeedUrl(cycleFeeds_[index])));
    fetches_.insert(services_.downloader.Fetch(url, condition), index);
  }
}

void UpdateCycle::FeedArrived(FeedDownloader::FetchId id, const FetchResult& result) {
  const auto found = fetches_.find(id);
  if (found == fetches_.end()) return;
  arrived_[found.value()] = result;
  fetches_.erase(found);
  ProcessArrivedFeeds();
}

void UpdateCycle::ProcessArrivedFeeds() {
  // A message box shown while an item is processed runs a nested event loop; a feed arriving
  // then waits here instead of being processed inside the item before it.
  if (processing_ || !running_) return;
  if (nextToProcess_ == arrived_.size()) {
    EndCycle(true);
    return;
  }
  if (!arrived_[nextToProcess_]) return;
  processing_ = true;
  try {
    ProcessFeed(nextToProcess_);
  } catch (const PatternError& error) {
    // The cycle still counts as running while the user reads this: a start meanwhile runs
    // after it instead of inside it.
    emit patternFailed(error);
    processing_ = false;
    EndCycle(false);
    return;
  }
  processing_ = false;
  arrived_[nextToProcess_].reset();
  ++nextToProcess_;
  // One feed at a time, so the bar keeps moving while many feeds that arrived together wait.
  QTimer::singleShot(0, this, &UpdateCycle::ProcessArrivedFeeds);
}

void UpdateCycle::ProcessFeed(std::size_t index) {
  if (arrived_[index]->notModified) return;
  std::optional<std::vector<FeedItem>> items = ItemsOf(index);
  if (!items) return;
  const std::string& entry = cycleFeeds_[index];
  const std::string downloadUrl = FeedUrl(entry);
  // A feed that did not change keeps the titles it had.
  std::vector<PreviewTitle>& titles = state_.lists.lastTitles;
  std::erase_if(titles, [&entry](const PreviewTitle& title) { return title.feedEntry == entry; });
  for (const FeedItem& item : *items) titles.push_back({item.title, entry});
  const int barWidth = barWidth_();
  for (const FeedItem& item : *items) {
    // Patterns the old lists gave up on are still told at the end of the cycle.
    if (std::exchange(newLists_, false)) {
      for (const PatternGiveUp& giveUp : classifier_->GiveUps()) earlierGiveUps_.push_back(giveUp);
      classifier_ = std::make_unique<Classifier>(state_.feeds);
    }
    AdmissionContext context{*classifier_,
                             state_.lists.seen,
                             state_.lists.waiting,
                             state_.settings,
                             services_.clock,
                             state_.locale.names,
                             barWidth,
                             state_.locale.timeSeparator};
    const Admission admission = AdmitItem(item, entry, downloadUrl, context);
    if (admission.outcome == Admission::Outcome::kQueued) anyQueued_ = true;
    if (admission.unrecognisedDate) {
      const QString text = FromWin1250(*admission.unrecognisedDate);
      if (!unrecognisedDates_.contains(text)) unrecognisedDates_.append(text);
      emit dateUnrecognised(text);
    }
  }
}

std::optional<std::vector<FeedItem>> UpdateCycle::ItemsOf(std::size_t index) {
  const std::string downloadUrl = FeedUrl(cycleFeeds_[index]);
  const FetchResult& result = *arrived_[index];
  if (!result.ok) {
    FeedFailed(downloadUrl, result.failure);
    return std::nullopt;
  }
  FeedReading reading = ReadFeed(
      std::string_view(result.body.constData(), static_cast<std::size_t>(result.body.size())),
      result.redirectedTo.isEmpty()
          ? downloadUrl
          : result.redirectedTo.toString(QUrl::FullyEncoded).toStdString(),
      result.charset.toStdString());
  if (reading.failure) {
    FeedFailed(downloadUrl, FeedFailureOf(*reading.failure));
    return std::nullopt;
  }
  return std::move(reading.items);
}

void UpdateCycle::FeedFailed(const std::string& downloadUrl, const FeedFailure& failure) {
  if (report_.status != CycleReport::Status::kFeedFailed) {
    report_ = {.status = CycleReport::Status::kFeedFailed,
               .failedFeed = FromWin1250(FeedLabel(downloadUrl)),
               .failure = failure};
  }
  emit feedFailed(FromWin1250(downloadUrl), failure);
}

void UpdateCycle::EndCycle(bool completed) {
  services_.downloader.AbortAll();
  fetches_.clear();
  cutShort_ = !completed;
  // Told once, however many titles met them; like a pattern error, while the cycle still
  // counts as running, and with no download left that could start processing meanwhile.
  std::vector<PatternGiveUp> giveUps = std::exchange(earlierGiveUps_, {});
  for (const PatternGiveUp& giveUp : classifier_->GiveUps()) giveUps.push_back(giveUp);
  if (!giveUps.empty()) emit patternsGaveUp(giveUps);
  classifier_.reset();
  newLists_ = false;
  running_ = false;
  if (completed) {
    if (report_.status == CycleReport::Status::kFetched) {
      report_.finishedAt = TimeOfDay(services_.clock.Now());
    }
    emit reported(report_);
    if (anyQueued_) emit presentRequested();
  }
  if (!unrecognisedDates_.isEmpty()) emit datesUnrecognised(std::exchange(unrecognisedDates_, {}));
  emit finished();
  if (restartRequested_) {
    restartRequested_ = false;
    QTimer::singleShot(0, this, &UpdateCycle::StartUpdate);
  }
}

}  // namespace tekvino
