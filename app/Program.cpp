// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include <QCursor>

#include "app/AutostartQuestion.h"
#include "app/MenuCommands.h"
#include "app/UpdateCycle.h"
#include "bar/TickerBar.h"
#include "editor/FeedEditor.h"
#include "editor/KeywordEditor.h"
#include "engine/IniFile.h"
#include "platform/FreedMemory.h"
#include "tray/TrayIcon.h"
#include "tray/TrayMenu.h"

namespace tekvino {
Program::Program(ProgramLayout layout, InstanceLock& lock, DownloadLimits limits)
    : layout_(std::move(layout)),
      lock_(lock),
      locale_(SystemLocaleInfo()),
      downloader_(clock_, limits),
      state_(layout_.stateFile, StateKeeper::Parts{lists_, downloader_, clock_, [this] {
                                                     return bar_ ? bar_->UnreadAlert() : nullptr;
                                                   }}) {
  connect(&state_, &StateKeeper::writeRefused, &messages_, &ProgramMessages::TellStateWriteRefused);
}

Program::~Program() {
  // However the program ends (the menu, a signal from the system, a reload), what it has to
  // keep is written first, with the alert on the bar among the waiting ones.
  state_.SaveNow();
  // Nothing may call back into the bar while it goes: the timer, the cycle and the menu go
  // first, and the icon leaves the notification area.
  updateTimer_.stop();
  downloader_.AbortAll();
  channel_.Close();
  editor_.reset();
  keywordEditor_.reset();
  trayIcon_.reset();
  menu_.reset();
  commands_.reset();
  cycle_.reset();
  bar_.reset();
}

QString Program::ConfigFile() const { return layout_.configFile; }

Program::Parts Program::Inside() {
  return {*bar_,      *cycle_, state_,       *menu_,        *trayIcon_,
          *commands_, lists_,  updateTimer_, editor_.get(), keywordEditor_.get()};
}

void Program::Start() {
  const bool autostartOn = AskForAutostart(autostart_, layout_.executable);
  const LoadedIni loaded = IniFile::Load(ConfigFile().toStdString());
  config_ = LoadConfig(loaded.ini, locale_.decimalSeparator);
  updateTimer_.setInterval(config_.settings.updateIntervalMs);
  const std::optional<StateKeeper::Unreadable> unreadableState = state_.Load();

  bar_ = std::make_unique<TickerBar>(TickerBar::Services{screen_, audio_, urlOpener_, clock_},
                                     config_.settings, lists_, layout_.assets);
  cycle_ = std::make_unique<UpdateCycle>(
      UpdateCycle::Services{downloader_, connection_, fullScreen_, clock_},
      UpdateCycle::State{config_.settings, config_.feeds, config_.keywords, lists_, locale_},
      [this] { return bar_->width(); });
  connect(cycle_.get(), &UpdateCycle::presentRequested, bar_.get(), &TickerBar::PresentIfIdle);
  connect(cycle_.get(), &UpdateCycle::queueGrew, bar_.get(), &TickerBar::ShowWaitingCount);
  connect(cycle_.get(), &UpdateCycle::datesUnrecognised, &messages_,
          &ProgramMessages::ShowUnrecognisedDates);
  connect(cycle_.get(), &UpdateCycle::patternFailed, &messages_,
          &ProgramMessages::ShowPatternError);
  connect(cycle_.get(), &UpdateCycle::patternsGaveUp, &messages_,
          &ProgramMessages::ShowPatternsGaveUp);
  connect(&updateTimer_, &QTimer::timeout, cycle_.get(), &UpdateCycle::OnUpdateTimer);
  connect(bar_.get(), &TickerBar::listsChanged, &state_, &StateKeeper::MarkChanged);
  connect(bar_.get(), &TickerBar::linkNotOpened, &messages_, &ProgramMessages::TellLinkNotOpened);
  connect(cycle_.get(), &UpdateCycle::finished, &state_, &StateKeeper::MarkChanged);
  // Queued: once the network managers the cycle let go of are deleted.
  connect(cycle_.get(), &UpdateCycle::finished, this, &ReturnFreedMemory, Qt::QueuedConnection);
  // What a cycle admits, and the validators of each answer, are kept as feeds arrive, so a
  // crash in a long cycle loses only the last few seconds.
  connect(&downloader_, &FeedDownloader::finished, &state_, &StateKeeper::MarkChanged);
  BuildTray(autostartOn);

  if (!config_.settings.skipStartupUpdate) cycle_->StartUpdate();
  if (config_.feeds.hasFeeds) updateTimer_.start();

  // The first cycle only started its downloads: the bar takes its final height before any
  // alert can reach it.
  bar_->ShowParked();
  bar_->TakeFinalHeight();
  if (!lists_.waiting.Empty()) bar_->PresentIfIdle();
  // The editor first: it stays on top and takes every input, so what the start has to say
  // stands above it.
  if (!config_.feeds.hasFeeds) EditFeeds();
  if (!TrayIcon::AreaAvailable()) messages_.TellHowToReachTheMenu();
  if (loaded.error) messages_.TellConfigUnreadable(*loaded.error);
  if (unreadableState) messages_.TellStateUnreadable(state_.File(), *unreadableState);
}

void Program::EditFeeds() {
  if (!editor_) {
    editor_ = std::make_unique<FeedEditor>(ConfigFile(), layout_.ImagesFolder());
    connect(editor_.get(), &FeedEditor::feedsChosen, this, &Program::UseFeeds);
  }
  editor_->Open();
}

void Program::EditKeywords() {
  // The feed editor holds every other window of ours until it closes: it comes to the front
  // instead of a window that would open behind it, blocked.
  if (editor_ && editor_->isVisible()) {
    editor_->Open();
    return;
  }
  if (!keywordEditor_) {
    keywordEditor_ = std::make_unique<KeywordEditor>(ConfigFile());
    connect(keywordEditor_.get(), &KeywordEditor::listsSaved, this, &Program::UseKeywords);
  }
  keywordEditor_->Open(cycle_->LastTitles(), config_.settings.showExcluded);
}

void Program::UseKeywords(const KeywordLists& keywords) {
  config_.keywords = keywords;
  cycle_->UseNewLists();
}

// A cycle running now keeps the list it started with; the new one runs right after it. A
// program that started without feeds polls them from now on, not only once.
void Program::UseFeeds(const std::vector<FeedEntry>& entries) {
  config_.feeds.entries = entries;
  config_.feeds.hasFeeds = true;
  if (!updateTimer_.isActive()) updateTimer_.start();
  cycle_->StartUpdate();
}

// The cycle and the bar read the other settings as they go.
void Program::FollowSettings() {
  const int interval = config_.settings.updateIntervalMs;
  // A running timer given an interval starts over: the next cycle comes one new interval
  // from now, and an unchanged interval must not put it off.
  if (updateTimer_.interval() != interval) updateTimer_.setInterval(interval);
  bar_->ShowHints(config_.settings.showHints);
}

void Program::BuildTray(bool autostartOn) {
  commands_ = std::make_unique<MenuCommands>(
      MenuCommands::Parts{lists_, *cycle_, *bar_, state_, config_.feeds, config_.settings,
                          urlOpener_, fileOpener_, autostart_, lock_, channel_},
      ConfigFile(), layout_.executable, locale_.decimalSeparator);
  menu_ = std::make_unique<TrayMenu>(config_.settings, autostartOn);
  MenuCommands* commands = commands_.get();
  connect(menu_.get(), &TrayMenu::recentAlertsRequested, commands, &MenuCommands::ShowRecentAlerts);
  connect(menu_.get(), &TrayMenu::feedPagesRequested, commands, &MenuCommands::OpenFeedPages);
  connect(menu_.get(), &TrayMenu::markAllReadRequested, commands, &MenuCommands::MarkAllRead);
  connect(menu_.get(), &TrayMenu::settingsChanged, this, &Program::FollowSettings);
  connect(menu_.get(), &TrayMenu::settingsChanged, commands, &MenuCommands::FollowQueueOrder);
  connect(menu_.get(), &TrayMenu::settingsChanged, commands, &MenuCommands::SaveSettings);
  connect(menu_.get(), &TrayMenu::autostartToggled, commands,
          [this](bool on) { menu_->ShowAutostart(commands_->SetAutostart(on)); });
  connect(menu_.get(), &TrayMenu::feedEditorRequested, this, &Program::EditFeeds);
  connect(menu_.get(), &TrayMenu::keywordEditorRequested, this, &Program::EditKeywords);
  connect(menu_.get(), &TrayMenu::configFileRequested, commands, &MenuCommands::EditConfigFile);
  connect(menu_.get(), &TrayMenu::reloadRequested, commands, &MenuCommands::Reload);
  connect(menu_.get(), &TrayMenu::quitRequested, commands, &MenuCommands::Quit);
  connect(commands, &MenuCommands::quitRequested, this, &Program::quitRequested);
  connect(commands, &MenuCommands::linkNotOpened, &messages_, &ProgramMessages::TellLinkNotOpened);

  trayIcon_ = std::make_unique<TrayIcon>(*menu_, layout_.ImagesFolder());
  connect(cycle_.get(), &UpdateCycle::reported, trayIcon_.get(), &TrayIcon::Show);
  connect(trayIcon_.get(), &TrayIcon::raiseRequested, commands, &MenuCommands::RaiseWindows);
  connect(trayIcon_.get(), &TrayIcon::recentAlertsRequested, commands,
          &MenuCommands::ShowRecentAlerts);

  connect(&channel_, &InstanceChannel::menuRequested, this, &Program::PopUpMenuAtPointer);
  channel_.Listen();
}

void Program::PopUpMenuAtPointer() {
  menu_->popup(QCursor::pos() - QPoint(menu_->sizeHint().width(), 0));
}

}  // namespace tekvino
