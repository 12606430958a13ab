#pragma once

#include <string_view>

namespace tekvino {

enum class FeedFormat {
  kRss2,  // everything that is neither of the others, cut as it always was
  kAtom,  // a <feed> root element
  kRdf,   // RSS 1.0: an <rdf:RDF> root element with <item rdf:about=...> items
};

// What the document's root element says it is.
FeedFormat DetectFeedFormat(std::string_view document);

}  // namespace tekvino
