#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "engine/FeedFormat.h"
#include "engine/FeedItem.h"

namespace tekvino {

struct MarkupFeed {
  std::vector<FeedItem> items;   // at most 40, in document order
  std::optional<QString> error;  // why the document is no feed; then there are no items
};

// The items of an Atom or RSS 1.0 document (Windows-1250, as FeedDocumentFromBody makes it),
// read with a real XML reader. An Atom entry gives its title (text, html or xhtml), its
// alternate link (else its first one) and its published date (else its updated one); an
// RSS 1.0 item its title, link and dc:date. Titles go through the RSS title rules as they
// are written in the document, so a title reads the same in every format.
MarkupFeed ReadMarkupFeed(const std::string& document, FeedFormat format);

}  // namespace tekvino
