// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/install/Installation.h"

#include <QProcess>

namespace tekvino {

// Installs the build into a temporary folder by running cmake, and builds the paths of installed
// files from that folder and the configured directories. The static local runs the constructor
// once, on first use, and its QTemporaryDir removes the tree at exit.
const Installation& Installation::Get() {
  static const Installation installation;
  return installation;
}

Installation::Installation() {
  QProcess install;
  install.setProcessChannelMode(QProcess::MergedChannels);
  install.start(QStringLiteral(TEKVINO_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(TEKVINO_BUILD_DIR),
                 QStringLiteral("--prefix"), prefix_.path()});
  // The exit status is only meaningful once the process has ended, so the wait comes first.
  succeeded_ = install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit &&
               install.exitCode() == 0;
  log_ = install.readAll();
}

QString Installation::Bin(const QString& name) const {
  return Path(QStringLiteral(TEKVINO_INSTALL_BINDIR "/") + name);
}

QString Installation::Data(const QString& relative) const {
  return Path(QStringLiteral(TEKVINO_INSTALL_DATADIR "/") + relative);
}

QString Installation::Man(const QString& relative) const {
  return Path(QStringLiteral(TEKVINO_INSTALL_MANDIR "/") + relative);
}

}  // namespace tekvino
