// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/PageFeeds.h"

#include <cctype>
#include <cstddef>
#include <optional>

#include "engine/TextOps.h"
#include "engine/feed/FeedFormat.h"
#include "engine/feed/XmlText.h"

namespace tekvino {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

bool HasToken(std::string_view list, std::string_view token) {
  std::size_t at = 0;
  while ((at = list.find_first_not_of(kBlanks, at)) != std::string_view::npos) {
    const std::size_t end = list.find_first_of(kBlanks, at);
    if (list.substr(at, end - at) == token) return true;
    at = end;
  }
  return false;
}

}  // namespace

bool IsWebPage(std::string_view document) { return Lowered(RootElementName(document)) == "html"; }

std::vector<std::string> AdvertisedFeeds(std::string_view page) {
  std::vector<std::string> feeds;
  const std::string lowered = Lowered(page);
  for (std::size_t at = lowered.find("<link"); at != std::string::npos;
       at = lowered.find("<link", at + 1)) {
    const std::size_t attributes = at + 5;
    if (attributes >= page.size() || kBlanks.find(page[attributes]) == std::string_view::npos) {
      continue;
    }
    const std::size_t close = page.find('>', attributes);
    const std::string_view tag = page.substr(attributes, close - attributes);
    const std::string type = Lowered(AttributeValue(tag, "type"));
    if (!HasToken(Lowered(AttributeValue(tag, "rel")), "alternate") ||
        (type != "application/rss+xml" && type != "application/atom+xml")) {
      continue;
    }
    std::string href = ReplaceAll(AttributeValue(tag, "href"), "&amp;", "&");
    if (!href.empty()) feeds.push_back(std::move(href));
  }
  return feeds;
}

}  // namespace tekvino
