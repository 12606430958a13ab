// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <array>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;

namespace tekvino {

struct Settings;

// The tray icon's menu: the commands, and the settings as check marks and radio items. A
// setting chosen here is written into the settings at once and announced by settingsChanged;
// commands are only announced.
class TrayMenu : public QMenu {
  Q_OBJECT

 public:
  // A radio item of a submenu and the value it stands for.
  struct Choice {
    int value;
    const char* caption;
  };

  TrayMenu(Settings& settings, bool autostartOn);

  // Sets every mark from the settings and the autostart state.
  void ShowSettings(bool autostartOn);
  void ShowAutostart(bool on);

  QAction* RecentAlertsAction() const { return recentAlerts_; }

 signals:
  void recentAlertsRequested();
  void feedPagesRequested();
  void markAllReadRequested();
  void settingsChanged();
  void autostartToggled(bool on);
  void feedEditorRequested();
  void keywordEditorRequested();
  void configFileRequested();
  void reloadRequested();
  void quitRequested();

 private:
  template <std::size_t N>
  QActionGroup* AddChoices(QMenu* submenu, const std::array<Choice, N>& choices,
                           void (*pick)(Settings&, int));
  QAction* AddCommand(const char* name, const char* caption, void (TrayMenu::*signal)());
  QAction* AddCheck(QMenu* menu, const char* name, const char* caption, bool Settings::*field);
  static void CheckChoice(QActionGroup* group, int value);

  Settings& settings_;
  QAction* recentAlerts_ = nullptr;
  QAction* autostart_ = nullptr;
  QActionGroup* intervals_ = nullptr;
  QActionGroup* maxAges_ = nullptr;
  QAction* importanceFirst_ = nullptr;
  QAction* newestFirst_ = nullptr;
  std::vector<std::pair<QAction*, bool Settings::*>> checks_;
};

}  // namespace tekvino
