/*
 * Takes XDG_CONFIG_HOME when it is absolute; an unset, empty or relative value gives ~/.config.
 */
#include "platform/xdg/ConfigHome.h"

#include <QDir>

namespace tekvino {

QString ConfigHome() {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (QDir::isAbsolutePath(config)) return config;
  return QDir::homePath() + QStringLiteral("/.config");
}

}  // namespace tekvino
