// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ArrivedFeed.h"
#include "common/FeedFailure.h"
#include "engine/Admission.h"
#include "engine/Clock.h"
#include "engine/FeedEntry.h"
#include "engine/KeywordLists.h"
#include "engine/PatternError.h"
#include "engine/PatternGiveUp.h"
#include "engine/Settings.h"

namespace tekvino {

struct AlertLists;
class Classifier;
struct LocaleInfo;

// The admission of one update cycle's items: whatever order the feeds arrive in, their items
// are admitted strictly in feed order and item order, on this thread, a few milliseconds' worth
// at a time so that the interface stays live. A feed's turn begins with its failure told, or
// with its titles kept for the keyword editor. Admission never re-enters itself: a feed that
// arrives while a message box shown during an item is open waits for its turn.
class OrderedAdmission : public QObject {
  Q_OBJECT

 public:
  struct Context {
    const Settings& settings;
    const KeywordLists& keywords;
    AlertLists& lists;
    LocaleInfo& locale;
    const Clock& clock;
    std::function<int()> barWidth;
  };

  explicit OrderedAdmission(Context context, QObject* parent = nullptr);
  ~OrderedAdmission() override;

  // Waits for the feeds of the list, classifying with the keyword lists as they are now.
  void Begin(std::vector<FeedEntry> feeds);
  // The feed at index in the list has arrived; its items are admitted in their turn.
  void Take(std::size_t index, const ArrivedFeed& feed);
  // The keyword lists changed: admission under way classifies its next item with them.
  void UseNewLists();
  // Admits nothing more. Gives every pattern that gave up on some title since Begin, named
  // once for each version of the lists.
  std::vector<PatternGiveUp> Stop();

 signals:
  void feedFailed(const tekvino::FeedEntry& feed, const tekvino::FeedFailure& failure);
  void itemAdmitted(const tekvino::Admission& admission);
  // A slice of the admission queued alerts: more wait than before it.
  void queueGrew();
  // A keyword or exclusion pattern could not be used; admission ends at that item.
  void patternFailed(const tekvino::PatternError& error);
  // Every feed's items were admitted, or a pattern that could not be used cut admission short.
  void ended(bool completed);

 private:
  void AdmitArrived();
  // Tells queueGrew when more alerts wait than the given number.
  void TellQueueGrowth(std::size_t waitingBefore);
  // One step of the feed whose turn it is: its start, or its next item.
  void Step();
  // Tells a failed feed, or keeps the titles of a read one; false when it has no items to admit.
  bool BeginFeed(const FeedEntry& entry, const ArrivedFeed& feed);
  void AdmitNextItem(const FeedEntry& entry, const FeedItem& item);
  void FinishFeed();

  Context context_;
  std::vector<FeedEntry> feeds_;
  std::vector<std::optional<ArrivedFeed>> arrived_;
  bool processing_ = false;
  std::size_t nextToProcess_ = 0;
  bool feedBegun_ = false;  // the feed whose turn it is has been told or its titles kept
  std::size_t nextItem_ = 0;
  // The bar's width, taken once as a feed begins, for all its items.
  int feedBarWidth_ = 0;
  // Continues the admission after an event-loop turn, when a slice of it ran out of time.
  QTimer continueTimer_;
  std::unique_ptr<Classifier> classifier_;  // while admitting
  bool newLists_ = false;
  std::vector<PatternGiveUp> earlierGiveUps_;  // of lists replaced since Begin
};

}  // namespace tekvino
