// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <memory>

namespace tekvino {

struct FetchResult {
  bool ok = false;
  QByteArray body;  // as received (after content decoding such as gzip); empty on failure
  // Held while a large body is kept: let it go with the body, so that another can come in.
  std::shared_ptr<const void> bodyPlace;
  QString error;  // why it failed; empty on success
  // The server answered 304: nothing changed since the last answer, and the body is empty.
  bool notModified = false;
  // The validators of a whole answer, for asking next time only whether it changed.
  QByteArray etag;
  QByteArray lastModified;
  // Where a redirect took the request; empty when the body came from the address asked for.
  // Links the document gives relative to its own address resolve against this one.
  QUrl redirectedTo;
  // The charset the Content-Type named, as written; empty when it named none.
  QByteArray charset;
  // Valid when the server asked not to be asked again before then (429 or 503 with
  // Retry-After).
  QDateTime askAgainAt;
};

}  // namespace tekvino
