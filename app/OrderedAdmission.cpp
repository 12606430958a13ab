// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OrderedAdmission.h"

#include <QElapsedTimer>

#include <utility>

#include "app/CycleSlice.h"
#include "app/LocaleInfo.h"
#include "engine/AlertLists.h"
#include "engine/Classifier.h"

namespace tekvino {

OrderedAdmission::OrderedAdmission(Context context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {
  continueTimer_.setSingleShot(true);
  continueTimer_.setInterval(0);
  connect(&continueTimer_, &QTimer::timeout, this, &OrderedAdmission::AdmitArrived);
}

OrderedAdmission::~OrderedAdmission() = default;

void OrderedAdmission::Begin(std::vector<FeedEntry> feeds) {
  feeds_ = std::move(feeds);
  arrived_.assign(feeds_.size(), std::nullopt);
  nextToProcess_ = 0;
  feedBegun_ = false;
  nextItem_ = 0;
  classifier_ = std::make_unique<Classifier>(context_.keywords);
  newLists_ = false;
  earlierGiveUps_.clear();
}

void OrderedAdmission::Take(std::size_t index, const ArrivedFeed& feed) {
  arrived_[index] = feed;
  AdmitArrived();
}

void OrderedAdmission::UseNewLists() { newLists_ = classifier_ != nullptr; }

std::vector<PatternGiveUp> OrderedAdmission::Stop() {
  continueTimer_.stop();
  std::vector<PatternGiveUp> giveUps = std::exchange(earlierGiveUps_, {});
  if (classifier_) {
    for (const PatternGiveUp& giveUp : classifier_->GiveUps()) giveUps.push_back(giveUp);
  }
  classifier_.reset();
  newLists_ = false;
  return giveUps;
}

void OrderedAdmission::AdmitArrived() {
  // A message box shown while an item is admitted runs a nested event loop; a feed arriving
  // then waits here instead of being admitted inside the item before it.
  if (processing_ || !classifier_) return;
  processing_ = true;
  const std::size_t waitingBefore = context_.lists.waiting.Size();
  QElapsedTimer slice;
  slice.start();
  try {
    while (nextToProcess_ < arrived_.size() && arrived_[nextToProcess_]) {
      Step();
      // The bar keeps moving while many items that arrived together wait.
      if (CycleSliceOver(slice)) break;
    }
  } catch (const PatternError& error) {
    TellQueueGrowth(waitingBefore);
    // The cycle still counts as running while the user reads this: a start meanwhile runs
    // after it instead of inside it.
    emit patternFailed(error);
    processing_ = false;
    emit ended(false);
    return;
  }
  processing_ = false;
  TellQueueGrowth(waitingBefore);
  if (nextToProcess_ == arrived_.size()) {
    emit ended(true);
  } else if (arrived_[nextToProcess_]) {
    continueTimer_.start();
  }
}

void OrderedAdmission::TellQueueGrowth(std::size_t waitingBefore) {
  if (context_.lists.waiting.Size() > waitingBefore) emit queueGrew();
}

void OrderedAdmission::Step() {
  const FeedEntry& entry = feeds_[nextToProcess_];
  const ArrivedFeed& feed = *arrived_[nextToProcess_];
  if (!std::exchange(feedBegun_, true) && !BeginFeed(entry, feed)) {
    FinishFeed();
    return;
  }
  if (nextItem_ < feed.items.size()) AdmitNextItem(entry, feed.items[nextItem_++]);
  if (nextItem_ == feed.items.size()) FinishFeed();
}

bool OrderedAdmission::BeginFeed(const FeedEntry& entry, const ArrivedFeed& feed) {
  if (feed.notModified) return false;
  if (feed.failure) {
    emit feedFailed(entry, *feed.failure);
    return false;
  }
  // A feed that did not change keeps the titles it had.
  std::vector<PreviewTitle>& titles = context_.lists.lastTitles;
  std::erase_if(titles, [&entry](const PreviewTitle& title) { return title.feed == entry; });
  for (const FeedItem& item : feed.items) titles.push_back({item.title, entry});
  feedBarWidth_ = context_.barWidth();
  return true;
}

void OrderedAdmission::AdmitNextItem(const FeedEntry& entry, const FeedItem& item) {
  // Patterns the old lists gave up on are still told at the end of the cycle.
  if (std::exchange(newLists_, false)) {
    for (const PatternGiveUp& giveUp : classifier_->GiveUps()) earlierGiveUps_.push_back(giveUp);
    classifier_ = std::make_unique<Classifier>(context_.keywords);
  }
  AdmissionContext admission{
      *classifier_,   context_.lists.seen,   context_.lists.waiting, context_.settings,
      context_.clock, context_.locale.names, feedBarWidth_,          context_.locale.timeSeparator};
  emit itemAdmitted(tekvino::AdmitItem(item, entry, admission));
}

void OrderedAdmission::FinishFeed() {
  arrived_[nextToProcess_].reset();
  ++nextToProcess_;
  feedBegun_ = false;
  nextItem_ = 0;
}

}  // namespace tekvino
