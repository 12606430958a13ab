// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuCommands.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <utility>

#include "app/FeedPages.h"
#include "app/Notices.h"
#include "app/StateKeeper.h"
#include "app/UpdateCycle.h"
#include "bar/TickerBar.h"
#include "common/IniSave.h"
#include "common/QtText.h"
#include "engine/AlertLists.h"
#include "engine/ConfigFile.h"
#include "engine/IniFile.h"
#include "engine/Settings.h"
#include "platform/Autostart.h"
#include "platform/FileOpener.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"
#include "platform/UrlOpener.h"

namespace tekvino {

// Carries out each menu command by handing it to the part that owns the matter, and tells the user
// in a message box when a file or a start fails. The parts are held by reference and must outlive
// this object. Ending the program and pages that did not open are only signalled, for others to
// act on. Reload is the one command whose steps depend on a strict order, since two copies of the
// program overlap in it.
MenuCommands::MenuCommands(Parts parts, QString configFile, QString executable,
                           char decimalSeparator)
    : parts_(parts),
      configFile_(std::move(configFile)),
      executable_(std::move(executable)),
      decimalSeparator_(decimalSeparator) {}

void MenuCommands::ShowRecentAlerts() {
  parts_.lists.seen.Clear();
  parts_.state.MarkChanged();
  parts_.cycle.StartWholeUpdate();
}

void MenuCommands::OpenFeedPages() {
  // The qualifier is needed: the bare name would find this method instead of the free function.
  tekvino::OpenFeedPages(parts_.feeds.entries, parts_.urlOpener,
                         [commands = QPointer<MenuCommands>(this)](const std::string& page,
                                                                   UrlOpener::Outcome outcome) {
                           // The answer comes later, when this object may be gone; the pointer is
                           // then null and the answer is dropped.
                           if (!commands || outcome == UrlOpener::Outcome::kHandedOver) return;
                           emit commands->linkNotOpened(
                               FromWin1250(page), outcome == UrlOpener::Outcome::kNotWebAddress);
                         });
}

void MenuCommands::MarkAllRead() { parts_.bar.MarkAllRead(); }

void MenuCommands::FollowQueueOrder() {
  parts_.lists.waiting.Reorder(QueueOrderOf(parts_.settings));
}

void MenuCommands::RaiseWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->raise();
  }
}

// Only the keys of [config] are written.
bool MenuCommands::SaveSettings() {
  const std::optional<QString> failure = UpdateIniFile(
      configFile_, [this](IniFile& ini) { SaveConfig(ini, parts_.settings, decimalSeparator_); });
  // A value here is the text of the failure; an empty one means the file was saved.
  if (failure) ShowError(*failure);
  return !failure;
}

bool MenuCommands::SetAutostart(bool on) {
  if (on && !parts_.autostart.TurnOn(executable_)) {
    ShowError(
        QString::fromUtf8("Nie udało się włączyć autostartu: folder autostartu pulpitu "
                          "nie przyjął wpisu programu."));
  }
  if (!on) parts_.autostart.TurnOff();
  // Asked afresh, so after a failed TurnOn the caller gets the real state and not the one it
  // wanted.
  return parts_.autostart.IsOn();
}

void MenuCommands::EditConfigFile() {
  // A file that does not exist yet cannot be opened: it is written from the settings first.
  if (!QFileInfo::exists(configFile_) && !SaveSettings()) return;
  parts_.fileOpener.Open(configFile_, [this](bool opened) {
    if (opened) return;
    ShowError(QStringLiteral("Nie znaleziono programu, który otworzy plik konfiguracji:\n") +
              configFile_);
  });
}

void MenuCommands::Reload() {
  // The new copy must find the lock and the channel free whenever it gets to them, however
  // long this copy takes to end.
  parts_.channel.Close();
  parts_.lock.Release();
  // Saved before the start, so that the new copy can read the latest state.
  parts_.state.SaveNow();
  qint64 processId = 0;
  if (!QProcess::startDetached(executable_, {}, QString(), &processId)) {
    // This copy goes on after all, so it takes back the lock and the channel it gave up above.
    parts_.lock.TryAcquire();
    parts_.channel.Listen();
    ShowError(QStringLiteral("Nie można uruchomić programu ponownie: ") + executable_);
    return;
  }
  // From here the state is the new copy's: a write by this one as it ends could replace newer
  // data. A failed start never gets here, so this copy then keeps saving.
  parts_.state.StopWriting();
  emit newCopyStarted(processId);
  Quit();
}

void MenuCommands::Quit() { emit quitRequested(); }

void MenuCommands::ShowError(const QString& text) {
  // Runs its own event loop until the user closes the box, so the command that failed returns only
  // after that.
  QMessageBox::warning(MessageParent(), QStringLiteral("Tekvino"), text);
}

}  // namespace tekvino
