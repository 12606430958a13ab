// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdateCycle.h"

#include <QTimer>
#include <algorithm>
#include <iterator>
#include <utility>

#include "common/QtText.h"
#include "engine/AlertLists.h"
#include "engine/DateTime.h"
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
    : QObject(parent),
      services_(services),
      state_(state),
      fetches_(services.downloader),
      admission_({state.settings, state.keywords, state.lists, state.locale, services.clock,
                  std::move(barWidth)}) {
  // Arrived bodies go straight from the fetches to the admission; this class only hears what came
  // of them, and ended alone leads to EndCycle.
  connect(&fetches_, &FeedFetches::arrived, &admission_, &OrderedAdmission::Take);
  connect(&admission_, &OrderedAdmission::feedFailed, this, &UpdateCycle::FeedFailed);
  connect(&admission_, &OrderedAdmission::itemAdmitted, this, &UpdateCycle::ItemAdmitted);
  connect(&admission_, &OrderedAdmission::queueGrew, this, &UpdateCycle::queueGrew);
  connect(&admission_, &OrderedAdmission::patternFailed, this, &UpdateCycle::patternFailed);
  connect(&admission_, &OrderedAdmission::ended, this, &UpdateCycle::EndCycle);
}

UpdateCycle::~UpdateCycle() = default;

void UpdateCycle::StartUpdate() {
  if (state_.feeds.entries.empty()) return;
  if (running_) {
    // A flag, not a count: three starts during one cycle still give a single further cycle.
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
  // Stays set until a cycle really begins, so a request made offline or during a cycle is honoured
  // by the next one.
  askWhole_ = true;
  StartUpdate();
}

void UpdateCycle::OnUpdateTimer() {
  // Checked here as well, because StartUpdate would take a tick during a cycle as a request for
  // another one.
  if (running_) return;
  if (state_.settings.pauseBehindFullScreen && services_.fullScreen.IsForegroundFullScreen())
    return;
  StartUpdate();
}

std::vector<PreviewTitle> UpdateCycle::LastTitles() const {
  std::vector<PreviewTitle> titles;
  // The outer loop over the feeds gives the list order; titles of feeds no longer listed match no
  // entry and drop out.
  for (const FeedEntry& entry : state_.feeds.entries) {
    std::ranges::copy_if(state_.lists.lastTitles, std::back_inserter(titles),
                         [&entry](const PreviewTitle& title) { return title.feed == entry; });
  }
  return titles;
}

void UpdateCycle::BeginCycle() {
  // Set before the first signal, so that a slot calling StartUpdate asks for a restart instead of
  // nesting a cycle.
  running_ = true;
  outcome_.Clear();
  // The cycle goes through the list as it stood at the start, whatever the editor does
  // meanwhile.
  admission_.Begin(state_.feeds.entries);
  emit reported({.status = CycleReport::Status::kDownloading});
  // The exchange clears the request as it is used: the cycle after a whole one asks for changes
  // again.
  fetches_.Start(state_.feeds.entries, std::exchange(askWhole_, false)
                                           ? FeedDownloader::Condition::kWhole
                                           : FeedDownloader::Condition::kIfChanged);
}

void UpdateCycle::FeedFailed(const FeedEntry& feed, const FeedFailure& failure) {
  outcome_.FeedFailed(feed, failure);
  emit feedFailed(FromWin1250(feed.Address()), failure);
}

void UpdateCycle::ItemAdmitted(const Admission& admission) {
  if (const std::optional<QString> date = outcome_.ItemAdmitted(admission)) {
    emit dateUnrecognised(*date);
  }
}

void UpdateCycle::EndCycle(bool completed) {
  fetches_.StopAll();
  cutShort_ = !completed;
  // Told once, however many titles met them; like a pattern error, while the cycle still
  // counts as running, and with no download left that could start admission meanwhile.
  if (const std::vector<PatternGiveUp> giveUps = admission_.Stop(); !giveUps.empty()) {
    emit patternsGaveUp(giveUps);
  }
  running_ = false;
  // A cycle cut short reports no result and asks for no presenting, but its unrecognised dates and
  // finished are still told.
  if (completed) {
    emit reported(outcome_.Report(TimeOfDay(services_.clock.Now())));
    if (outcome_.AnyQueued()) emit presentRequested();
  }
  if (QStringList dates = outcome_.TakeUnrecognisedDates(); !dates.isEmpty()) {
    emit datesUnrecognised(dates);
  }
  emit finished();
  if (restartRequested_) {
    restartRequested_ = false;
    // The zero timer lets this call and its callers return to the event loop before the next cycle
    // begins. StartUpdate then checks the feeds and the connection afresh.
    QTimer::singleShot(0, this, &UpdateCycle::StartUpdate);
  }
}

}  // namespace tekvino
