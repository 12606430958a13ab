// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/CycleOutcome.h"
#include "app/FeedFetches.h"
#include "app/OrderedAdmission.h"
#include "common/CycleReport.h"
#include "engine/Clock.h"
#include "engine/KeywordLists.h"
#include "engine/PatternError.h"
#include "engine/PatternGiveUp.h"
#include "engine/PreviewTitle.h"
#include "engine/Settings.h"
#include "net/FeedDownloader.h"

namespace tekvino {

struct AlertLists;
class ConnectionProbe;
class FullScreenProbe;
struct LocaleInfo;

// The update cycle: every feed is downloaded at once and asynchronously, and each body is read
// into items on a worker thread as soon as it arrives (FeedFetches), while the items are
// admitted strictly in feed order and item order on this thread (OrderedAdmission). Starting
// the downloads and admitting the items go a few milliseconds' worth at a time, so that the
// interface stays live. What the cycle comes to is gathered as it goes (CycleOutcome) and told
// at its end. A start that arrives while a cycle runs never nests a second cycle inside the
// first.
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
  void UseNewLists() { admission_.UseNewLists(); }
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
  void FeedFailed(const FeedEntry& feed, const FeedFailure& failure);
  void ItemAdmitted(const Admission& admission);
  void EndCycle(bool completed);

  Services services_;
  State state_;
  FeedFetches fetches_;
  OrderedAdmission admission_;
  CycleOutcome outcome_;
  bool running_ = false;
  bool restartRequested_ = false;
  bool askWhole_ = false;
  bool cutShort_ = false;
};

}  // namespace tekvino
