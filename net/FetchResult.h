// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tekvino {

struct FetchResult {
  bool ok = false;
  QByteArray body;  // as received (after content decoding such as gzip); empty on failure
  QString error;    // why it failed; empty on success
  // The server answered 304: nothing changed since the last answer, and the body is empty.
  bool notModified = false;
  // The validators of a whole answer, for asking next time only whether it changed.
  QByteArray etag;
  QByteArray lastModified;
  // Valid when the server asked not to be asked again before then (429 or 503 with
  // Retry-After).
  QDateTime askAgainAt;
};

}  // namespace tekvino
