/*
 * Tells whether a document is an HTML page and collects the RSS and Atom addresses its link tags
 * advertise. AdvertisedFeeds finds tags in a lower-case copy, then reads their attributes from the
 * original page so that addresses keep their case. Addresses come back in page order, repeats
 * included and relative ones unresolved.
 */
#include "engine/PageFeeds.h"

#include <cctype>
#include <cstddef>
#include <optional>

#include "engine/FeedFormat.h"
#include "engine/TextOps.h"

namespace tekvino {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// The value of one attribute inside a tag's text (after its name), quoted or not; empty
// when the tag has none of that name.
std::string AttributeValue(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while (at < tag.size()) {
    at = tag.find_first_not_of(kBlanks, at);
    if (at == std::string_view::npos) break;
    const std::size_t nameEnd = tag.find_first_of(" \t\r\n=", at);
    const std::string attribute = Lowered(tag.substr(at, nameEnd - at));
    at = tag.find_first_not_of(kBlanks, nameEnd);
    // An attribute without a value, such as "disabled", ends here; at already stands on the next
    // name, or past the end.
    if (at == std::string_view::npos || tag[at] != '=') continue;
    at = tag.find_first_not_of(kBlanks, at + 1);
    if (at == std::string_view::npos) break;
    std::size_t valueEnd;
    std::string_view value;
    if (tag[at] == '"' || tag[at] == '\'') {
      valueEnd = tag.find(tag[at], at + 1);
      value = tag.substr(at + 1, valueEnd - at - 1);
      // A missing closing quote makes the value run to the end of the tag and ends the scan.
      at = valueEnd == std::string_view::npos ? tag.size() : valueEnd + 1;
    } else {
      valueEnd = tag.find_first_of(kBlanks, at);
      value = tag.substr(at, valueEnd - at);
      at = valueEnd == std::string_view::npos ? tag.size() : valueEnd;
    }
    // The name read was lowered, so callers must pass theirs in lower case. The first attribute of
    // that name wins.
    if (attribute == name) return std::string(value);
  }
  return {};
}

bool HasToken(std::string_view list, std::string_view token) {
  std::size_t at = 0;
  while ((at = list.find_first_not_of(kBlanks, at)) != std::string_view::npos) {
    const std::size_t end = list.find_first_of(kBlanks, at);
    // Compares whole words: "alternate stylesheet" holds "alternate", "alternates" does not.
    if (list.substr(at, end - at) == token) return true;
    at = end;
  }
  return false;
}

}  // namespace

bool IsWebPage(std::string_view document) { return Lowered(RootElementName(document)) == "html"; }

std::vector<std::string> AdvertisedFeeds(std::string_view page) {
  std::vector<std::string> feeds;
  // Lowering works byte by byte and keeps the length, so a position found here is valid in page
  // too.
  const std::string lowered = Lowered(page);
  for (std::size_t at = lowered.find("<link"); at != std::string::npos;
       at = lowered.find("<link", at + 1)) {
    const std::size_t attributes = at + 5;
    // A blank must follow the five bytes of "<link", or a longer tag name starting the same way
    // would pass.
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
    // Undoes the escaping of ampersands in HTML: "?a=1&amp;b=2" becomes "?a=1&b=2".
    std::string href = ReplaceAll(AttributeValue(tag, "href"), "&amp;", "&");
    if (!href.empty()) feeds.push_back(std::move(href));
  }
  return feeds;
}

}  // namespace tekvino
