// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QUrl>

#include <memory>

#include "common/FeedFailure.h"

namespace tekvino {

struct FetchResult {
  bool ok = false;
  QByteArray body;  // as received (after content decoding such as gzip); empty on failure
  // Held while a large body is kept: let it go with the body, so that another can come in.
  std::shared_ptr<const void> bodyPlace;
  FeedFailure failure;  // why it failed, when it did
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
};

}  // namespace tekvino
