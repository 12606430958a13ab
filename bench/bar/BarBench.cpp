// SPDX-License-Identifier: GPL-3.0-or-later
// Usage: bench_bar [SECONDS]  (default 30: the pulse is measured that long, idle a third of it)
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bar/TickerBar.h"
#include "bench/app/ProcessCpuTime.h"
#include "engine/AgeText.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Settings.h"
#include "platform/AudioOutput.h"
#include "platform/ScreenMetrics.h"
#include "platform/UrlOpener.h"

namespace {

using namespace tekvino;

// Measures what the ticker bar costs in processor time, with a fixed screen, silent sound and an
// inert link opener in place of the real ones. The share of a core is taken first with alerts
// waiting but the bar not yet presented, then again once it has risen and pulses. Last, frames are
// rendered straight into an image to time the painting alone. The order matters, because the idle
// figure has to be taken before PresentIfIdle.
class WideScreen final : public ScreenMetrics {
 public:
  int VirtualDesktopHeight() const override { return 1080; }
  QRect PrimaryWorkArea() const override { return QRect(0, 0, 1920, 1080); }
  int LogicalDpi() const override { return 96; }
  bool CanStandBelowScreen() const override { return true; }
};

class SilentCues final : public AudioOutput {
 public:
  bool Open() override { return true; }
  void Play(const QString&) override {}
};

class NoBrowser final : public UrlOpener {
 public:
  // The callback is dropped, so no outcome is ever reported.
  void Open(const std::string&, std::function<void(Outcome)>) override {}
};

// Events are handled as usual during the wait, so the bar's timers and repaints run; a plain sleep
// would hold them up.
void RunEventLoop(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The share of one core the process used while the event loop ran for the given time.
double CoreShare(int milliseconds) {
  const std::chrono::nanoseconds before = ProcessCpuTime();
  QElapsedTimer wall;
  wall.start();
  RunEventLoop(milliseconds);
  // All threads count, so the share can exceed 1. As an example, 0.3 s of processor time in 10 s
  // gives 0.03, printed as 3.00 %.
  return static_cast<double>((ProcessCpuTime() - before).count()) /
         static_cast<double>(wall.nsecsElapsed());
}

Alert BenchAlert(DateTime published) {
  Alert alert;
  alert.published = published;
  alert.dateText = FormatAlertDate(published);
  alert.label = "wiadomosci.example.pl: ";
  alert.title = "Utrudnienia na drodze krajowej nr 7 po porannej kolizji";
  alert.ageText = AgeText(5);
  alert.level = 2;
  alert.link = "http://wiadomosci.example.pl/1";
  return alert;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Text that is not a number reads as 0 and is raised to 1, as are negative values.
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

  WideScreen screen;
  SilentCues cues;
  NoBrowser browser;
  SystemClock clock;
  Settings settings;
  AlertLists lists;
  TickerBar bar(TickerBar::Services{screen, cues, browser, clock}, settings, lists,
                TEKVINO_ASSETS_DIR);
  bar.ShowParked();
  bar.TakeFinalHeight();
  for (int index = 0; index < 3; ++index) {
    lists.waiting.Insert(BenchAlert(clock.Now()), QueueOrder::kArrival);
  }

  // Multiplied before dividing, so a run of 1 second still idles for 333 ms, though the report's
  // whole seconds then show 0.
  const double hidden = CoreShare(seconds * 1000 / 3);

  bar.PresentIfIdle();
  RunEventLoop(1500);  // the rise is over
  const double pulsing = CoreShare(seconds * 1000);

  constexpr int kFrames = 500;
  // The size is read after the bar has been shown and has risen, so the image fits the bar as it
  // is then.
  QImage frame(bar.size(), QImage::Format_ARGB32_Premultiplied);
  QElapsedTimer paint;
  paint.start();
  for (int index = 0; index < kFrames; ++index) {
    // The event loop does not run during these frames, so the pulse is moved on by hand before
    // each one.
    bar.Inside().pulse.OnPulseTick();
    QPainter painter(&frame);
    bar.render(&painter);
  }
  // Nanoseconds to microseconds, then shared among the frames: 250 ms in all would be 500 us each.
  // The tick and the painter's set-up are included.
  const double frameMicroseconds = static_cast<double>(paint.nsecsElapsed()) / 1000.0 / kFrames;

  std::printf("bar width                         %d px\n", bar.width());
  std::printf("hidden, idle         (%3d s)      %6.2f %% of one core\n", seconds / 3,
              hidden * 100.0);
  std::printf("shown and pulsing    (%3d s)      %6.2f %% of one core\n", seconds, pulsing * 100.0);
  std::printf("one pulse frame      (%d frames)  %6.1f us to paint\n", kFrames, frameMicroseconds);
  return 0;
}
