#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "app/LocaleInfo.h"
#include "app/TrayStatus.h"
#include "engine/AlertLists.h"
#include "engine/Clock.h"
#include "engine/ConfigFile.h"
#include "net/FeedDownloader.h"
#include "platform/SdlAudioOutput.h"
#include "platform/SystemConnectionProbe.h"
#include "platform/SystemFullScreenProbe.h"
#include "platform/SystemScreenMetrics.h"
#include "platform/SystemUrlOpener.h"

namespace tekvino {

class TickerBar;
class UpdateCycle;

// The running program: the bar, the update cycle and the timer that drives it, in the order
// in which they come up and go down.
class Program : public QObject {
  Q_OBJECT

 public:
  // programFolder holds config.ini, Images/ and the cues.
  explicit Program(QString programFolder);
  ~Program() override;

  // Reads the configuration, builds the bar below the screen, runs the first cycle unless it
  // is to wait for the timer ("Opoznij"), starts the timer when there are feeds, and gives the
  // bar its final height.
  void Start();

  TickerBar& Bar() { return *bar_; }
  UpdateCycle& Cycle() { return *cycle_; }
  const TrayStatus& Tray() const { return tray_; }
  const QTimer& UpdateTimer() const { return updateTimer_; }

 private:
  void ShowUnrecognisedDate(const QString& text);
  void ShowPatternError(const QString& message);

  const QString programFolder_;
  LocaleInfo locale_;
  LoadedConfig config_;
  SystemClock clock_;
  AlertLists lists_;
  FeedDownloader downloader_;
  SystemConnectionProbe connection_;
  SystemFullScreenProbe fullScreen_;
  SystemUrlOpener urlOpener_;
  SystemScreenMetrics screen_;
  SdlAudioOutput audio_;
  TrayStatus tray_;
  std::unique_ptr<TickerBar> bar_;
  std::unique_ptr<UpdateCycle> cycle_;
  QTimer updateTimer_;
};

}  // namespace tekvino
