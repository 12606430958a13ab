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

QByteArray EntryFor(const QString& program) {
  const QStringList lines = {
      QStringLiteral("[Desktop Entry]"),
      QStringLiteral("Type=Application"),
      QStringLiteral("Name=Tekvino"),
      QStringLiteral("Comment=Powiadomienia o wiadomościach z kanałów RSS"),
      QStringLiteral("Exec=") + ExecValueFor(program),
      QStringLiteral("Icon=tekvino"),
      QStringLiteral("Terminal=false"),
      QStringLiteral("Categories=Network;News;"),
      QStringLiteral("X-GNOME-Autostart-enabled=true"),
  };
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

QString SystemAutostart::DefaultFolder() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!QDir::isAbsolutePath(config)) config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/autostart");
}

QString SystemAutostart::EntryFile() const { return folder_ + QStringLiteral("/tekvino.desktop"); }

}  // namespace tekvino
