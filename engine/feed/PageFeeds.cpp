// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/PageFeeds.h"

#include <cstddef>
#include <optional>

#include "engine/TextOps.h"
#include "engine/Win1250.h"
#include "engine/feed/FeedFormat.h"
#include "engine/feed/XmlText.h"

namespace tekvino {
namespace {

// Tells web pages from other documents by the root element and collects the feed addresses that a
// page's link elements announce. The scan finds each element in a lowercased copy of the page but
// cuts its attributes from the original, so that an address keeps its case; this needs both to
// have the same offsets. HasToken compares exactly, so its caller lowers the list first.
bool HasToken(std::string_view list, std::string_view token) {
  std::size_t at = 0;
  while ((at = list.find_first_not_of(kXmlBlanks, at)) != std::string_view::npos) {
    const std::size_t end = list.find_first_of(kXmlBlanks, at);
    if (list.substr(at, end - at) == token) return true;
    // After the last token this is npos, from which the next search finds nothing, and the loop
    // ends.
    at = end;
  }
  return false;
}

}  // namespace

bool IsWebPage(std::string_view document) {
  return LowerAscii(RootElementName(document)) == "html";
}

std::vector<std::string> AdvertisedFeeds(std::string_view page) {
  std::vector<std::string> feeds;
  const std::string lowered = LowerAscii(page);
  for (std::size_t at = lowered.find("<link"); at != std::string::npos;
       at = lowered.find("<link", at + 1)) {
    const std::size_t attributes = at + 5;
    // A blank must follow the name, so a longer element name that merely begins with "link" is
    // passed over.
    if (attributes >= page.size() || kXmlBlanks.find(page[attributes]) == std::string_view::npos) {
      continue;
    }
    const std::size_t close = page.find('>', attributes);
    const std::string_view tag = page.substr(attributes, close - attributes);
    const std::string type = LowerAscii(AttributeValue(tag, "type"));
    // rel may hold several words, as in "alternate home", while type must match whole.
    if (!HasToken(LowerAscii(AttributeValue(tag, "rel")), "alternate") ||
        (type != "application/rss+xml" && type != "application/atom+xml")) {
      continue;
    }
    std::string href = ReplaceAll(AttributeValue(tag, "href"), "&amp;", "&");
    if (!href.empty()) feeds.push_back(std::move(href));
  }
  return feeds;
}

}  // namespace tekvino
