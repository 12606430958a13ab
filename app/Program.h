// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "app/LocaleInfo.h"
#include "app/ProgramMessages.h"
#include "app/StateKeeper.h"
#include "engine/AlertLists.h"
#include "engine/Clock.h"
#include "engine/ConfigFile.h"
#include "engine/KeywordLists.h"
#include "net/DownloadLimits.h"
#include "net/FeedDownloader.h"
#include "platform/ProgramLayout.h"
#include "platform/SdlAudioOutput.h"
#include "platform/SystemAutostart.h"
#include "platform/SystemConnectionProbe.h"
#include "platform/SystemFileOpener.h"
#include "platform/SystemFullScreenProbe.h"
#include "platform/SystemInstanceChannel.h"
#include "platform/SystemScreenMetrics.h"
#include "platform/SystemUrlOpener.h"

namespace tekvino {

class FeedEditor;
class KeywordEditor;
class InstanceLock;
class MenuCommands;
class TickerBar;
class TrayIcon;
class TrayMenu;
class UpdateCycle;

// The running program: the bar, the update cycle and the timer that drives it, the tray icon
// with its menu, in the order in which they come up and go down.
class Program : public QObject {
  Q_OBJECT

 public:
  // layout tells where config.ini, the artwork and the cues are; lock is the single-instance
  // lock this copy holds, which a reload lets go; limits bound every feed request.
  Program(ProgramLayout layout, InstanceLock& lock, DownloadLimits limits = {});
  // Writes what there is to keep, then takes the program down.
  ~Program() override;

  // Asks about autostart where it is off, reads the configuration and what the last run kept,
  // builds the bar below the screen and the tray icon, runs the first cycle unless it is to
  // wait for the timer ("Opoznij"), starts the timer when there are feeds, gives the bar its
  // final height and puts on it an alert the last run left waiting. A configuration or a kept
  // state that is there but cannot be read is told without holding up the start: the
  // defaults, or a first start's empty lists, hold. Without feeds it opens the feed editor.
  void Start();
  // The feed editor, read afresh from config.ini; when it closes with feeds they are polled
  // from then on, beginning with a cycle at once.
  void EditFeeds();
  // The keyword editor over the titles of the last cycle; what it saves is what the cycle uses
  // from its next item.
  void EditKeywords();
  // The menu where the pointer is, its right edge at the pointer: what a second start of the
  // program asks for.
  void PopUpMenuAtPointer();

  // The program's parts, the one way in for tests and benchmarks: the program itself hands no
  // part out, its parts are wired together inside it. Only after Start(); the editors are
  // null until they are first opened.
  struct Parts {
    TickerBar& bar;
    UpdateCycle& cycle;
    StateKeeper& state;
    TrayMenu& menu;
    TrayIcon& trayIcon;
    MenuCommands& commands;
    const AlertLists& lists;
    const QTimer& updateTimer;
    FeedEditor* editor;
    KeywordEditor* keywordEditor;
  };
  Parts Inside();

 signals:
  // "Zamknij program", or a reload that started the new copy.
  void quitRequested();

 private:
  QString ConfigFile() const;
  void BuildTray(bool autostartOn);
  // What the menu changed is in force from now: the update interval and the bar's hints.
  void FollowSettings();
  void UseFeeds(const std::vector<FeedEntry>& entries);
  void UseKeywords(const KeywordLists& keywords);

  const ProgramLayout layout_;
  InstanceLock& lock_;
  LocaleInfo locale_;
  LoadedConfig config_;
  SystemClock clock_;
  AlertLists lists_;
  FeedDownloader downloader_;
  StateKeeper state_;
  SystemConnectionProbe connection_;
  SystemFullScreenProbe fullScreen_;
  SystemUrlOpener urlOpener_;
  SystemFileOpener fileOpener_;
  SystemScreenMetrics screen_;
  SdlAudioOutput audio_;
  SystemAutostart autostart_;
  SystemInstanceChannel channel_;
  std::unique_ptr<TickerBar> bar_;
  std::unique_ptr<UpdateCycle> cycle_;
  std::unique_ptr<MenuCommands> commands_;
  std::unique_ptr<TrayMenu> menu_;
  std::unique_ptr<TrayIcon> trayIcon_;
  std::unique_ptr<FeedEditor> editor_;
  ProgramMessages messages_;
  std::unique_ptr<KeywordEditor> keywordEditor_;
  QTimer updateTimer_;
};

}  // namespace tekvino
