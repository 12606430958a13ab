#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/FeedItem.h"

namespace tekvino {

// One Atom entry or RSS 1.0 item as an XML reader found it, in Windows-1250.
struct MarkupEntry {
  // As written in the document: entities still escaped, CDATA sections in place, markup
  // already taken out.
  std::string title;
  std::string link;  // decoded
  std::string date;  // decoded, whole
};

// The item an entry gives, by the rules RSS items are cut by: the same title cleaning and
// length limits, the date cut to its minutes with the zone read from the whole text. Empty
// when its title or link is too short to be one.
std::optional<FeedItem> ItemFromMarkup(const MarkupEntry& entry, bool isIso);

// The text of markup: everything from a "<" to the next ">" goes.
std::string WithoutTags(std::string_view markup);

}  // namespace tekvino
