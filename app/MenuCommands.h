// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace tekvino {

class Autostart;
class FileOpener;
class InstanceChannel;
class InstanceLock;
class StateKeeper;
class TickerBar;
class UpdateCycle;
class UrlOpener;
struct AlertLists;
struct FeedConfig;
struct Settings;

// What the tray menu's commands do, each by name. The settings themselves are changed by the
// menu; SaveSettings writes them all to config.ini after every change.
class MenuCommands : public QObject {
  Q_OBJECT

 public:
  struct Parts {
    AlertLists& lists;
    UpdateCycle& cycle;
    TickerBar& bar;
    StateKeeper& state;
    const FeedConfig& feeds;
    const Settings& settings;
    UrlOpener& urlOpener;
    FileOpener& fileOpener;
    Autostart& autostart;
    InstanceLock& lock;
    InstanceChannel& channel;
  };

  // configFile is config.ini's full path; executable is the program's own.
  MenuCommands(Parts parts, QString configFile, QString executable, char decimalSeparator);

  // Forgets every seen item, so the cycle it starts queues every recent item again.
  void ShowRecentAlerts();
  // Every feed's page, the last feed's first.
  void OpenFeedPages();
  void MarkAllRead();
  // The waiting alerts take the order the menu asks for now, as if it had always been in
  // force: a queue half in one order and half in another shows an old alert among new ones.
  void FollowQueueOrder();
  // Every visible window of the program comes above the others.
  void RaiseWindows();
  // False, after telling the user, when config.ini could not be read again or written.
  bool SaveSettings();
  // Whether autostart is on afterwards.
  bool SetAutostart(bool on);
  // config.ini in the desktop's program for it; where none opens it, a message names the file.
  void EditConfigFile();
  // Hands what there is to keep to a new copy of the program, which may take the
  // single-instance lock at once, and ends this one in order.
  void Reload();
  void Quit();

 signals:
  // The program is to end in order.
  void quitRequested();
  // A reload started the new copy.
  void newCopyStarted(qint64 processId);
  // A feed's page could not be opened, or its address is no web address.
  void linkNotOpened(const QString& link, bool notWebAddress);

 private:
  void ShowError(const QString& text);

  Parts parts_;
  const QString configFile_;
  const QString executable_;
  const char decimalSeparator_;
};

}  // namespace tekvino
