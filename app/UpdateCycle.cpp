// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdateCycle.h"

#include <QElapsedTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

#include "app/LocaleInfo.h"
#include "common/QtText.h"
#include "engine/Admission.h"
#include "engine/AlertLists.h"
#include "engine/Classifier.h"
#include "engine/PatternError.h"
#include "engine/PatternGiveUp.h"
#include "platform/ConnectionProbe.h"
#include "platform/FullScreenProbe.h"

namespace tekvino {
namespace {

// How long the cycle may hold the event loop, starting downloads or admitting items, before it
// lets the interface have a turn.
constexpr std::chrono::milliseconds kSlice{4};

bool SliceOver(const QElapsedTimer& slice) {
  return std::chrono::nanoseconds(slice.nsecsElapsed()) >= kSlice;
}

QTime TimeOfDay(DateTime moment) {
  const DateTimeFields fields = DecodeDateTime(moment);
  return QTime(fields.hour, fields.minute, fields.second);
}

}  // namespace

UpdateCycle::UpdateCycle(Services services, State state, std::function<int()> barWidth,
                         QObject* parent)
    : QObject(parent), services_(services), state_(state), barWidth_(std::move(barWidth)) {
  connect(&services_.downloader, &FeedDownloader::finished, this, &UpdateCycle::FeedArrived);
  connect(&readers_, &BodyReaders::read, this, &UpdateCycle::FeedRead);
  continueTimer_.setSingleShot(true);
  continueTimer_.setInterval(0);
  connect(&continueTimer_, &QTimer::timeout, this, &UpdateCycle::ProcessArrivedFeeds);
  fetchTimer_.setSingleShot(true);
  fetchTimer_.setInterval(0);
  connect(&fetchTimer_, &QTimer::timeout, this, &UpdateCycle::StartFetches);
}

UpdateCycle::~UpdateCycle() = default;

void UpdateCycle::StartUpdate() {
  if (state_.feeds.entries.empty()) return;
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
  for (const FeedEntry& entry : state_.feeds.entries) {
    std::ranges::copy_if(state_.lists.lastTitles, std::back_inserter(titles),
                         [&entry](const PreviewTitle& title) { return title.feed == entry; });
  }
  return titles;
}

void UpdateCycle::BeginCycle() {
  running_ = true;
  anyQueued_ = false;
  report_ = {};
  unrecognisedDates_.clear();
  // The walk uses the list as it stood at the start, whatever the editor does meanwhile.
  cycleFeeds_ = state_.feeds.entries;
  arrived_.assign(cycleFeeds_.size(), std::nullopt);
  nextToProcess_ = 0;
  feedBegun_ = false;
  nextItem_ = 0;
  fetches_.clear();
  classifier_ = std::make_unique<Classifier>(state_.keywords);
  emit reported({.status = CycleReport::Status::kDownloading});
  fetchCondition_ =
      askWhole_ ? FeedDownloader::Condition::kWhole : FeedDownloader::Condition::kIfChanged;
  askWhole_ = false;
  nextToFetch_ = 0;
  StartFetches();
}

void UpdateCycle::StartFetches() {
  // Starting a download sets up a connection pool and its thread: many feeds take long enough
  // to be felt, so they start a slice at a time, in list order.
  QElapsedTimer slice;
  slice.start();
  while (nextToFetch_ < cycleFeeds_.size()) {
    const QUrl url(FromWin1250(cycleFeeds_[nextToFetch_].Address()));
    fetches_.insert(services_.downloader.Fetch(url, fetchCondition_), nextToFetch_);
    ++nextToFetch_;
    if (SliceOver(slice) && nextToFetch_ < cycleFeeds_.size()) {
      fetchTimer_.start();
      return;
    }
  }
}

void UpdateCycle::FeedArrived(FeedDownloader::FetchId id, const FetchResult& result) {
  const auto found = fetches_.find(id);
  if (found == fetches_.end()) return;
  const std::size_t index = found.value();
  fetches_.erase(found);
  if (!result.ok) {
    FeedRead(index, {.failure = result.failure, .items = {}});
    return;
  }
  if (result.notModified) {
    FeedRead(index, {.notModified = true, .failure = std::nullopt, .items = {}});
    return;
  }
  // Links relative to the document resolve against where it came from.
  readers_.Read(index, result.body, result.bodyPlace,
                result.redirectedTo.isEmpty()
                    ? cycleFeeds_[index].Address()
                    : result.redirectedTo.toString(QUrl::FullyEncoded).toStdString(),
                result.charset.toStdString());
}

void UpdateCycle::FeedRead(std::size_t index, const ArrivedFeed& feed) {
  arrived_[index] = feed;
  ProcessArrivedFeeds();
}

void UpdateCycle::ProcessArrivedFeeds() {
  // A message box shown while an item is processed runs a nested event loop; a feed arriving
  // then waits here instead of being processed inside the item before it.
  if (processing_ || !running_) return;
  processing_ = true;
  const std::size_t waitingBefore = state_.lists.waiting.Size();
  QElapsedTimer slice;
  slice.start();
  try {
    while (nextToProcess_ < arrived_.size() && arrived_[nextToProcess_]) {
      ProcessNextStep();
      // The bar keeps moving while many items that arrived together wait.
      if (SliceOver(slice)) break;
    }
  } catch (const PatternError& error) {
    TellQueueGrowth(waitingBefore);
    // The cycle still counts as running while the user reads this: a start meanwhile runs
    // after it instead of inside it.
    emit patternFailed(error);
    processing_ = false;
    EndCycle(false);
    return;
  }
  processing_ = false;
  TellQueueGrowth(waitingBefore);
  if (nextToProcess_ == arrived_.size()) {
    EndCycle(true);
  } else if (arrived_[nextToProcess_]) {
    continueTimer_.start();
  }
}

void UpdateCycle::TellQueueGrowth(std::size_t waitingBefore) {
  if (state_.lists.waiting.Size() > waitingBefore) emit queueGrew();
}

void UpdateCycle::ProcessNextStep() {
  const FeedEntry& entry = cycleFeeds_[nextToProcess_];
  const ArrivedFeed& feed = *arrived_[nextToProcess_];
  if (!std::exchange(feedBegun_, true) && !BeginFeed(entry, feed)) {
    FinishFeed();
    return;
  }
  if (nextItem_ < feed.items.size()) AdmitNextItem(entry, feed.items[nextItem_++]);
  if (nextItem_ == feed.items.size()) FinishFeed();
}

bool UpdateCycle::BeginFeed(const FeedEntry& entry, const ArrivedFeed& feed) {
  if (feed.notModified) return false;
  if (feed.failure) {
    FeedFailed(entry, *feed.failure);
    return false;
  }
  // A feed that did not change keeps the titles it had.
  std::vector<PreviewTitle>& titles = state_.lists.lastTitles;
  std::erase_if(titles, [&entry](const PreviewTitle& title) { return title.feed == entry; });
  for (const FeedItem& item : feed.items) titles.push_back({item.title, entry});
  feedBarWidth_ = barWidth_();
  return true;
}

void UpdateCycle::AdmitNextItem(const FeedEntry& entry, const FeedItem& item) {
  // Patterns the old lists gave up on are still told at the end of the cycle.
  if (std::exchange(newLists_, false)) {
    for (const PatternGiveUp& giveUp : classifier_->GiveUps()) earlierGiveUps_.push_back(giveUp);
    classifier_ = std::make_unique<Classifier>(state_.keywords);
  }
  AdmissionContext context{
      *classifier_,    state_.lists.seen,   state_.lists.waiting, state_.settings,
      services_.clock, state_.locale.names, feedBarWidth_,        state_.locale.timeSeparator};
  const Admission admission = AdmitItem(item, entry, context);
  if (admission.outcome == Admission::Outcome::kQueued) anyQueued_ = true;
  if (admission.unrecognisedDate) {
    const QString text = FromWin1250(*admission.unrecognisedDate);
    if (!unrecognisedDates_.contains(text)) unrecognisedDates_.append(text);
    emit dateUnrecognised(text);
  }
}

void UpdateCycle::FinishFeed() {
  arrived_[nextToProcess_].reset();
  ++nextToProcess_;
  feedBegun_ = false;
  nextItem_ = 0;
}

void UpdateCycle::FeedFailed(const FeedEntry& entry, const FeedFailure& failure) {
  if (report_.status != CycleReport::Status::kFeedFailed) {
    report_ = {.status = CycleReport::Status::kFeedFailed,
               .failedFeed = FromWin1250(entry.Label()),
               .failure = failure};
  }
  emit feedFailed(FromWin1250(entry.Address()), failure);
}

void UpdateCycle::EndCycle(bool completed) {
  fetchTimer_.stop();
  services_.downloader.AbortAll();
  fetches_.clear();
  // A reading still in progress must not reach the next cycle.
  readers_.DropAll();
  continueTimer_.stop();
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
