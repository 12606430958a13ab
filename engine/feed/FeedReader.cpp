// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/FeedReader.h"

#include <string>
#include <utility>

#include "engine/feed/AtomEntryReader.h"
#include "engine/feed/FeedBody.h"
#include "engine/feed/FeedFormat.h"
#include "engine/feed/ItemText.h"
#include "engine/feed/PageFeeds.h"
#include "engine/feed/RssItemReader.h"
#include "engine/feed/XmlWalker.h"

namespace tekvino {
namespace {

// An item or entry whose end tag is missing ends where the next one begins.
constexpr std::string_view kItemElements[] = {"item", "entry"};

// Reader is built from the document and the feed's address, is driven by WalkXml and then gives up
// its items through Items(). It keeps views of both arguments, so they must outlive it.
template <typename Reader>
FeedReading ReadItems(const std::string& document, std::string_view address) {
  Reader reader(document, address);
  const XmlFault fault = WalkXml(document, reader, kItemElements);
  FeedReading reading;
  const bool isIso = DeclaresIsoEncoding(document);
  for (const WrittenItem& written : reader.Items()) {
    if (std::optional<FeedItem> item = ItemFromWritten(written, isIso, address)) {
      reading.items.push_back(std::move(*item));
    }
  }
  // A fault counts as failure only when no usable item came out; items read before it are kept. A
  // well-formed feed without items gives an empty reading with no failure.
  if (reading.items.empty() && fault.any) {
    reading.failure = ReadingFailure{.kind = ReadingFailure::Kind::kMalformedXml,
                                     .line = fault.line,
                                     .column = fault.column,
                                     .fault = fault.what};
  }
  return reading;
}

}  // namespace

FeedReading ReadFeed(std::string_view body, std::string_view address, std::string_view charset) {
  // Owns the converted text that the readers view, so it has to live until the reading is
  // complete.
  const std::optional<std::string> document = FeedDocumentFromBody(body, charset);
  FeedReading reading;
  if (!document) {
    reading.failure = ReadingFailure{.kind = ReadingFailure::Kind::kNotAFeed};
  } else if (IsWebPage(*document)) {
    reading.failure = ReadingFailure{.kind = ReadingFailure::Kind::kWebPage};
    reading.advertisedFeeds = AdvertisedFeeds(*document);
  }
  // Past this point the document is known to exist, which the dereferences below rely on.
  if (reading.failure) return reading;
  return DetectFeedFormat(*document) == FeedFormat::kAtom
             ? ReadItems<AtomEntryReader>(*document, address)
             : ReadItems<RssItemReader>(*document, address);
}

}  // namespace tekvino
