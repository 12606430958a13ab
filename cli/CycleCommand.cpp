// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CycleCommand.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "app/LocaleInfo.h"
#include "app/UpdateCycle.h"
#include "cli/Arguments.h"
#include "cli/CliOutput.h"
#include "cli/ConfigSource.h"
#include "common/FeedFailureInEnglish.h"
#include "common/PatternMessages.h"
#include "common/QtText.h"
#include "engine/AlertLists.h"
#include "platform/ConnectionProbe.h"
#include "platform/FullScreenProbe.h"

namespace tekvino::cli {
namespace {

// Someone who runs a cycle by hand wants it run: no connection test, no full-screen pause.
class AssumeConnected final : public ConnectionProbe {
 public:
  bool IsInternetConnected() const override { return true; }
};

class NeverFullScreen final : public FullScreenProbe {
 public:
  bool IsForegroundFullScreen() const override { return false; }
};

// sscanf ignores whatever follows the last number, so the length is checked as well: "2024-05-01
// 09:30" has 16 characters and five numbers, while "2024-5-1 9:30" has 13 and is refused.
std::optional<DateTime> ParseNow(const std::string& text) {
  DateTimeFields fields;
  if (text.size() != 16 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d", &fields.year, &fields.month, &fields.day,
                  &fields.hour, &fields.minute) != 5) {
    return std::nullopt;
  }
  return EncodeDateTime(fields);
}

}  // namespace

// Checks all arguments before anything is set up, then runs one cycle on Qt's event loop and
// prints the alerts it queued. Failures go to stderr as they happen, while the alerts wait for the
// end. It needs a QCoreApplication to exist already.
int RunCycle(const std::vector<std::string>& words) {
  std::string error;
  const auto arguments = ParseArguments(words, {}, {"--config", "--now", "--width"}, error);
  if (!arguments) return UsageError(error);
  if (!arguments->positional.empty()) return UsageError("cycle takes no TITLE or URL");

  // The downloader and the cycle share this one clock, so a time given with --now holds for both.
  std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  if (const auto now = arguments->Option("--now")) {
    const auto parsed = ParseNow(*now);
    if (!parsed) return UsageError("--now wants \"YYYY-MM-DD HH:MM\"");
    clock = std::make_unique<FixedClock>(*parsed);
  }
  int width = 1920;
  if (const auto text = arguments->Option("--width")) {
    const auto parsed = WholeNumber(*text);
    if (!parsed || *parsed <= 0) return UsageError("--width wants a number of pixels");
    width = *parsed;
  }
  LocaleInfo locale = SystemLocaleInfo();
  // The cycle gets a colon as its time separator whatever the system's locale says.
  locale.timeSeparator = ':';
  const auto config = LoadConfigFrom(arguments->Option("--config"), locale.decimalSeparator);
  if (!config) return kConfigUnreadable;

  // These stand before the cycle so that they are destroyed after it. The lists are also read once
  // the cycle has finished.
  FeedDownloader downloader(*clock);
  AssumeConnected connection;
  NeverFullScreen fullScreen;
  AlertLists lists;
  UpdateCycle cycle({downloader, connection, fullScreen, *clock},
                    {config->settings, config->feeds, config->keywords, lists, locale},
                    [width] { return width; });
  QObject::connect(&cycle, &UpdateCycle::feedFailed,
                   [](const QString& address, const FeedFailure& failure) {
                     PrintError("failed: " + ToWin1250(address) + " (" +
                                ToWin1250(DescribeFeedFailureInEnglish(failure)) + ")");
                   });
  QObject::connect(&cycle, &UpdateCycle::dateUnrecognised,
                   [](const QString& text) { PrintError("error: " + OneLine(ToWin1250(text))); });
  QObject::connect(&cycle, &UpdateCycle::patternFailed,
                   [](const PatternError& error) { PrintError(error.what()); });
  QObject::connect(&cycle, &UpdateCycle::patternsGaveUp,
                   [](const std::vector<PatternGiveUp>& giveUps) {
                     PrintError(ToWin1250(DescribeGiveUpsInEnglish(giveUps)));
                   });
  // Queued, so that the quit is handled inside exec. A direct call made before the loop runs would
  // have no effect, and the loop would then not end.
  QObject::connect(&cycle, &UpdateCycle::finished, QCoreApplication::instance(),
                   &QCoreApplication::quit, Qt::QueuedConnection);

  // All the signals must be connected by now, since a cycle may report or even finish within this
  // call. In that case IsRunning is false and the loop is not entered, so nothing waits for a
  // signal that has already come.
  cycle.StartUpdate();
  if (cycle.IsRunning()) QCoreApplication::exec();
  // A cycle that was cut short prints none of its alerts, even if some are already queued.
  if (cycle.CutShort()) return kConfigUnreadable;

  // TakeNext removes what it returns, so this empties the queue and ends at the first empty
  // result.
  while (const auto alert = lists.waiting.TakeNext()) {
    // Four fields parted by tabs: level, date, text and link. OneLine keeps a tab or line break in
    // the text or link from being read as a new field or line.
    PrintLine(std::to_string(alert->level) + '\t' + alert->dateText + '\t' +
              OneLine(alert->DisplayText()) + '\t' + OneLine(alert->link));
  }
  return kOk;
}

}  // namespace tekvino::cli
