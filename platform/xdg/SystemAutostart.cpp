// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <optional>
#include <utility>

#include "platform/xdg/DesktopExec.h"
#include "platform/xdg/UserFolders.h"

namespace tekvino {
namespace {

// The keys of an entry's [Desktop Entry] group.
QHash<QString, QString> DesktopEntryKeys(const QString& text) {
  QHash<QString, QString> keys;
  bool inGroup = false;
  for (const QString& line : text.split(u'\n')) {
    if (line.startsWith(u'[')) {
      inGroup = line.trimmed() == u"[Desktop Entry]";
    } else if (const qsizetype equals = line.indexOf(u'='); inGroup && equals > 0) {
      keys.insert(line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
    }
  }
  return keys;
}

// A name without a folder is looked up in PATH, as the desktop does when it starts it.
bool IsExistingFile(const QString& program) {
  if (!QDir::isAbsolutePath(program)) return !QStandardPaths::findExecutable(program).isEmpty();
  return QFileInfo(program).isFile();
}

// The application menu's entry, which the build embeds, started from the program's own path
// and told to desktops that skip disabled entries that it is enabled.
QByteArray EntryFor(const QString& program) {
  QFile menuEntry(QStringLiteral(":/tekvino/tekvino.desktop"));
  menuEntry.open(QIODevice::ReadOnly);
  QStringList lines = QString::fromUtf8(menuEntry.readAll()).split(u'\n', Qt::SkipEmptyParts);
  for (QString& line : lines) {
    if (line.startsWith(u"Exec=")) line = QStringLiteral("Exec=") + ExecValueFor(program);
  }
  lines.append(QStringLiteral("X-GNOME-Autostart-enabled=true"));
  return (lines.join(u'\n') + u'\n').toUtf8();
}

}  // namespace

SystemAutostart::SystemAutostart(QString folder) : folder_(std::move(folder)) {}

bool SystemAutostart::IsOn() const {
  QFile file(EntryFile());
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QHash<QString, QString> keys = DesktopEntryKeys(QString::fromUtf8(file.readAll()));
  if (keys.value(QStringLiteral("Hidden")) == u"true" ||
      keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) == u"false") {
    return false;
  }
  const std::optional<QString> program = ProgramInExecValue(keys.value(QStringLiteral("Exec")));
  return program && IsExistingFile(*program);
}

bool SystemAutostart::FolderExists() const { return QFileInfo(folder_).isDir(); }

bool SystemAutostart::TurnOn(const QString& program) {
  if (!QDir().mkpath(folder_)) return false;
  QSaveFile file(EntryFile());
  return file.open(QIODevice::WriteOnly) && file.write(EntryFor(program)) >= 0 && file.commit();
}

bool SystemAutostart::TurnOff() {
  // An entry that cannot be removed is still there; a missing one is what was wanted.
  return QFile::remove(EntryFile()) || !QFileInfo::exists(EntryFile());
}

QString SystemAutostart::DefaultFolder() { return ConfigHome() + QStringLiteral("/autostart"); }

QString SystemAutostart::EntryFile() const { return folder_ + QStringLiteral("/tekvino.desktop"); }

}  // namespace tekvino
