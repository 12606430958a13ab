// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramLayout.h"

#include <QDir>
#include <QFileInfo>

#include "platform/xdg/UserFolders.h"

namespace tekvino {

ProgramLayout ProgramLayout::Detect(const QString& executable) {
  const QDir folder = QFileInfo(executable).absoluteDir();
  if (QFileInfo(folder.filePath(QStringLiteral("Images"))).isDir()) {
    return {folder.path(), folder.filePath(QStringLiteral("config.ini")),
            folder.filePath(QStringLiteral("state")), executable};
  }
  // The data folder is found from the executable's own folder, so that a copy installed under
  // any prefix finds its own.
  return {QDir::cleanPath(folder.filePath(QStringLiteral(TEKVINO_ASSETS_FROM_BINDIR))),
          ConfigHome() + QStringLiteral("/tekvino/config.ini"),
          StateHome() + QStringLiteral("/tekvino/state"), executable};
}

}  // namespace tekvino
