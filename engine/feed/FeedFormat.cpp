// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/FeedFormat.h"

#include <cstddef>

namespace tekvino {
namespace {

// The name without its namespace prefix.
std::string_view LocalName(std::string_view name) {
  // "atom:feed" gives "feed"; a name without a colon is returned whole.
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

std::string_view RootElementName(std::string_view document) {
  std::size_t open = document.find('<');
  while (open != std::string_view::npos && open + 1 < document.size() &&
         (document[open + 1] == '?' || document[open + 1] == '!')) {
    // A comment may contain ">", so only "-->" ends it; a declaration or processing instruction
    // ends at the first ">".
    const std::string_view closing = document.substr(open + 1, 3) == "!--" ? "-->" : ">";
    const std::size_t close = document.find(closing, open + 1);
    if (close == std::string_view::npos) return {};
    open = document.find('<', close);
  }
  if (open == std::string_view::npos) return {};
  const std::string_view rest = document.substr(open + 1);
  // Without a delimiter the search gives npos, and the name then runs to the end of the document.
  return rest.substr(0, rest.find_first_of(" \t\r\n/>"));
}

FeedFormat DetectFeedFormat(std::string_view document) {
  return LocalName(RootElementName(document)) == "feed" ? FeedFormat::kAtom : FeedFormat::kRss;
}

}  // namespace tekvino
