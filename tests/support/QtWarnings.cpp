// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/QtWarnings.h"

#include <QMutex>
#include <QMutexLocker>

namespace tekvino {
namespace {

// Gathers Qt's messages in a list outside the class, since a message handler is a plain function
// with no object to write to. The mutex guards the list because Collect runs on whichever thread
// logs.
QMutex collected;
QStringList texts;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  const QMutexLocker lock(&collected);
  texts.append(text);
}

}  // namespace

QtWarnings::QtWarnings() : previous_(qInstallMessageHandler(Collect)) {
  const QMutexLocker lock(&collected);
  // Drops what an earlier instance collected.
  texts.clear();
}

QtWarnings::~QtWarnings() { qInstallMessageHandler(previous_); }

QStringList QtWarnings::Texts() const {
  const QMutexLocker lock(&collected);
  return texts;
}

}  // namespace tekvino
