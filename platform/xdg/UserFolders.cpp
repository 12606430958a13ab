// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xdg/UserFolders.h"

#include <QDir>

namespace tekvino {
namespace {

// Qt reads an unset variable as an empty string, which is not an absolute path. With
// XDG_STATE_HOME set to "state", StateHome() still gives ~/.local/state.
QString FolderNamedBy(const char* variable, const QString& underHome) {
  const QString folder = qEnvironmentVariable(variable);
  if (QDir::isAbsolutePath(folder)) return folder;
  return QDir::homePath() + underHome;
}

}  // namespace

QString ConfigHome() { return FolderNamedBy("XDG_CONFIG_HOME", QStringLiteral("/.config")); }

QString StateHome() { return FolderNamedBy("XDG_STATE_HOME", QStringLiteral("/.local/state")); }

}  // namespace tekvino
