// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ArrivedFeed.h"
#include "app/BodyReaders.h"
#include "common/CycleReport.h"
#include "engine/Clock.h"
#include "engine/FeedItem.h"
#include "engine/KeywordLists.h"
#include "engine/PatternError.h"
#include "engine/PatternGiveUp.h"
#include "engine/PreviewTitle.h"
#include "engine/Settings.h"
#include "net/FeedDownloader.h"
#include "net/FetchResult.h"

namespace tekvino {

struct AlertLists;
class Classifier;
class ConnectionProbe;
class FullScreenProbe;
struct LocaleInfo;

// The update cycle: every feed is downloaded at once and asynchronously, and each body is read
// into items on a worker thread as soon as it arrives, while the items are admitted strictly in
// feed order and item order on this thread. Starting the downloads and admitting the items go a
// few milliseconds' worth at a time, so that the interface stays live. A start that
// arrives while a cycle runs never nests a second cycle inside the first.
class UpdateCycle : public QObject {
  Q_OBJECT

 public:
  struct Services {
    FeedDownloader& downloader;
    ConnectionProbe& connection;
    FullScreenProbe& fullScreen;
    const Clock& clock;
  };
  struct State {
    const Settings& settings;
    const FeedConfig& feeds;
    const KeywordLists& keywords;
    AlertLists& lists;
    LocaleInfo& locale;
  };

  UpdateCycle(Services services, State state, std::function<int()> barWidth,
              QObject* parent = nullptr);
  ~UpdateCycle() override;

  // Starts a cycle if there are feeds and a connection. A start during a cycle runs one more
  // cycle right after it.
  void StartUpdate();
  // StartUpdate for a cycle that downloads every feed whole instead of asking whether it
  // changed: once the seen items are forgotten, an unchanged feed's items are news again.
  void StartWholeUpdate();
  // The update timer's tick: skipped during a cycle and while a full-screen program is in
  // front (when the user asked for that pause, "PelnyEkran").
  void OnUpdateTimer();
  bool IsRunning() const { return running_; }
  // Whether the last cycle ended early, at a pattern that could not be used.
  bool CutShort() const { return cutShort_; }
  // The keyword and exclusion lists changed: a cycle running now classifies its next item
  // with them.
  void UseNewLists();
  // Every item's title of each listed feed as it was last read, admitted or not, feed by feed
  // in list order: what the keyword editor previews its lists on.
  std::vector<PreviewTitle> LastTitles() const;

 signals:
  // How the updates stand: downloading when a cycle starts, no connection when one cannot,
  // and at the end of a cycle that went through its feeds, fetched or the first failure.
  void reported(const CycleReport& report);
  // Something was queued: the bar should present it if it is hidden and still.
  void presentRequested();
  // A slice of the admission queued alerts: more wait than before it.
  void queueGrew();
  // A feed gave no document, and why.
  void feedFailed(const QString& address, const tekvino::FeedFailure& failure);
  // A publication date no layout matched; the item was taken as brand new.
  void dateUnrecognised(const QString& text);
  // After the cycle's processing, once: every distinct date text no layout matched.
  void datesUnrecognised(const QStringList& texts);
  // A keyword or exclusion pattern could not be used, and the cycle ended at that item.
  void patternFailed(const tekvino::PatternError& error);
  // Once at the end of a cycle: the patterns that gave up on some titles, which counted as not
  // matching them.
  void patternsGaveUp(const std::vector<PatternGiveUp>& giveUps);
  void finished();

 private:
  void BeginCycle();
  void StartFetches();
  void FeedArrived(FeedDownloader::FetchId id, const FetchResult& result);
  void FeedRead(std::size_t index, const ArrivedFeed& feed);
  void ProcessArrivedFeeds();
  // Tells queueGrew when more alerts wait than the given number.
  void TellQueueGrowth(std::size_t waitingBefore);
  // One step of the feed whose turn it is: its start, or its next item.
  void ProcessNextStep();
  // Tells a failed feed, or keeps the titles of a read one; false when it has no items to admit.
  bool BeginFeed(const FeedEntry& entry, const ArrivedFeed& feed);
  void AdmitNextItem(const FeedEntry& entry, const FeedItem& item);
  void FinishFeed();
  void FeedFailed(const FeedEntry& entry, const FeedFailure& failure);
  void EndCycle(bool completed);

  Services services_;
  State state_;
  std::function<int()> barWidth_;

  bool running_ = false;
  bool restartRequested_ = false;
  bool processing_ = false;
  bool anyQueued_ = false;
  CycleReport report_;  // the first failure, once there is one
  QStringList unrecognisedDates_;
  bool cutShort_ = false;
  bool askWhole_ = false;
  std::vector<FeedEntry> cycleFeeds_;
  FeedDownloader::Condition fetchCondition_ = FeedDownloader::Condition::kIfChanged;
  std::size_t nextToFetch_ = 0;
  // Starts the next downloads after an event-loop turn.
  QTimer fetchTimer_;
  std::vector<std::optional<ArrivedFeed>> arrived_;
  QHash<FeedDownloader::FetchId, std::size_t> fetches_;
  BodyReaders readers_;
  std::size_t nextToProcess_ = 0;
  bool feedBegun_ = false;  // the feed whose turn it is has been told or its titles kept
  std::size_t nextItem_ = 0;
  // The bar's width, taken once as a feed begins, for all its items.
  int feedBarWidth_ = 0;
  // Continues the admission after an event-loop turn, when a slice of it ran out of time.
  QTimer continueTimer_;
  std::unique_ptr<Classifier> classifier_;
  bool newLists_ = false;
  std::vector<PatternGiveUp> earlierGiveUps_;  // of lists replaced during the cycle
};

}  // namespace tekvino
