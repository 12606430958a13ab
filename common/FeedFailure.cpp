// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FeedFailure.h"

#include "common/QtText.h"

namespace tekvino {

FeedFailure FeedFailureOf(const ReadingFailure& failure) {
  switch (failure.kind) {
    case ReadingFailure::Kind::kNotAFeed:
      return {.kind = FeedFailure::Kind::kNotAFeed};
    case ReadingFailure::Kind::kWebPage:
      return {.kind = FeedFailure::Kind::kWebPage};
    case ReadingFailure::Kind::kMalformedXml:
      break;
  }
  // The fault quotes element names as the document wrote them, in Windows-1250.
  return {.kind = FeedFailure::Kind::kMalformedXml,
          .line = static_cast<qsizetype>(failure.line),
          .column = static_cast<qsizetype>(failure.column),
          .detail = FromWin1250(failure.fault)};
}

}  // namespace tekvino
