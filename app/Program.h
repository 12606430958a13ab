#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "app/LocaleInfo.h"
#include "app/TrayStatus.h"
#include "bar/QtScreenMetrics.h"
#include "bar/SdlCueOutput.h"
#include "engine/Clock.h"
#include "engine/ConfigFile.h"
#include "engine/SeenItems.h"
#include "net/FeedDownloader.h"
#include "platform/SystemConnectionProbe.h"
#include "platform/SystemFullScreenProbe.h"
#include "platform/SystemUrlOpener.h"

namespace tekvino {

class TFormTK;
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
  // is to wait for the timer, and starts the timer when there are feeds.
  void FormCreate();
  // The bar's first show.
  void FormShow();

  TFormTK& Bar() { return *bar_; }
  UpdateCycle& Cycle() { return *cycle_; }
  const TrayStatus& Tray() const { return tray_; }
  const QTimer& UpdateTimer() const { return Tim_Aktualizuj; }

 private:
  void ShowUnrecognisedDate(const QString& text);
  void ShowPatternError(const QString& message);

  const QString programFolder_;
  LocaleInfo locale_;
  LoadedConfig config_;
  SystemClock clock_;
  SeenItems seen_;
  FeedDownloader downloader_;
  SystemConnectionProbe connection_;
  SystemFullScreenProbe fullScreen_;
  SystemUrlOpener urlOpener_;
  QtScreenMetrics screen_;
  SdlCueOutput cues_;
  TrayStatus tray_;
  std::unique_ptr<TFormTK> bar_;
  std::unique_ptr<UpdateCycle> cycle_;
  QTimer Tim_Aktualizuj;
};

}  // namespace tekvino
