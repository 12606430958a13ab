// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "engine/FeedEntry.h"

namespace tekvino {

// config.ini with these feeds in [adres], without sound, with or without a cycle at start.
QByteArray ConfigWithFeeds(const std::vector<FeedEntry>& entries, bool cycleAtStart);

// The build folder's runnable layout, made again in a temporary folder so that a benchmark
// chooses config.ini: the executable hard-linked (copied where the file system refuses), the
// pictures and the cues linked. Beside it, an empty runtime folder for the instance lock and
// an empty configuration home, which has no autostart folder, so no question is asked.
class PortableCopy {
 public:
  explicit PortableCopy(const QString& buildFolder);

  // False when the layout could not be made.
  bool Ready() const { return ready_; }
  void WriteConfig(const QByteArray& text) const;
  QString Folder() const { return root_.filePath(QStringLiteral("program")); }
  QString Executable() const { return root_.filePath(QStringLiteral("program/tekvino")); }
  QString RuntimeFolder() const { return root_.filePath(QStringLiteral("runtime")); }
  QString ConfigHome() const { return root_.filePath(QStringLiteral("config")); }

 private:
  QTemporaryDir root_;
  bool ready_ = false;
};

}  // namespace tekvino
