// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "tests/support/TestResponse.h"

namespace tekvino {

// A feed document from tests/data/cycle, as a server sends it.
QByteArray FixtureFeed(const QString& name);
TestResponse FeedResponse(const QString& name,
                          const QByteArray& contentType = "application/rss+xml");

}  // namespace tekvino
