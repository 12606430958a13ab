// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FixtureFeeds.h"

#include <QFile>

namespace tekvino {

// Reads a document from the folder that TEKVINO_CYCLE_DATA_DIR names at compile time; a file that
// cannot be opened gives an empty body.
QByteArray FixtureFeed(const QString& name) {
  QFile file(QStringLiteral(TEKVINO_CYCLE_DATA_DIR "/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

TestResponse FeedResponse(const QString& name, const QByteArray& contentType) {
  return TestResponse::Ok(FixtureFeed(name), contentType);
}

}  // namespace tekvino
