// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <optional>

#include "engine/IniFile.h"
#include "engine/KeywordLists.h"

namespace tekvino {

// config.ini as the keyword editor sees it: read in this one place, its lists written through
// the same writer as every other setting, and watched so that a hand edit of the lists made
// while the editor is open is noticed.
class ConfigWatch : public QObject {
  Q_OBJECT

 public:
  explicit ConfigWatch(QString configFile);

  const QString& File() const { return file_; }
  // The file as it stands.
  LoadedIni Read() const;
  // The lists the file holds, which count as those on disk from now on; the file is watched.
  KeywordLists ReadLists();
  const KeywordLists& ListsOnDisk() const { return onDisk_; }
  // Whether the file's lists differ from those last read or written. A file that cannot be
  // read is not taken for a change: saving names it and why.
  bool ListsChanged() const;
  // Writes the lists, keeping everything else in the file, and takes them as those on disk.
  // Returns, for the user, why nothing was written.
  std::optional<QString> WriteLists(const KeywordLists& keywords);

 signals:
  // The file or its folder changed on disk: whether the lists now differ.
  void touched(bool listsChanged);

 private:
  void Touched();

  const QString file_;
  KeywordLists onDisk_;  // as the file held them when last read or written
  QFileSystemWatcher watcher_;
};

}  // namespace tekvino
