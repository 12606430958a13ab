// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ConfigWatch.h"

#include <QFileInfo>
#include <QStringList>
#include <utility>

#include "common/IniSave.h"

namespace tekvino {

ConfigWatch::ConfigWatch(QString configFile) : file_(std::move(configFile)) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ConfigWatch::Touched);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ConfigWatch::Touched);
}

LoadedIni ConfigWatch::Read() const { return IniFile::Load(file_.toStdString()); }

KeywordLists ConfigWatch::ReadLists() {
  onDisk_ = ReadKeywordLists(Read().ini);
  if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty()) {
    watcher_.removePaths(watched);
  }
  // The folder as well: a save replaces the file, which the watch on the file does not survive.
  watcher_.addPath(QFileInfo(file_).absolutePath());
  if (QFileInfo::exists(file_)) watcher_.addPath(file_);
  return onDisk_;
}

bool ConfigWatch::ListsChanged() const {
  const LoadedIni loaded = Read();
  return !loaded.error && ReadKeywordLists(loaded.ini) != onDisk_;
}

std::optional<QString> ConfigWatch::WriteLists(const KeywordLists& keywords) {
  if (std::optional<QString> failure =
          UpdateIniFile(file_, [&keywords](IniFile& ini) { WriteKeywordLists(ini, keywords); })) {
    return failure;
  }
  onDisk_ = ReadKeywordLists(Read().ini);
  Touched();
  return std::nullopt;
}

void ConfigWatch::Touched() {
  // A save replaces the file, so it is watched anew each time.
  if (QFileInfo::exists(file_) && !watcher_.files().contains(file_)) watcher_.addPath(file_);
  emit touched(ListsChanged());
}

}  // namespace tekvino
