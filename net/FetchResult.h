#pragma once

#include <QByteArray>
#include <QString>

namespace tekvino {

struct FetchResult {
  bool ok = false;
  QByteArray body;  // as received (after content decoding such as gzip); empty on failure
  QString error;    // why it failed; empty on success
};

}  // namespace tekvino
