#pragma once

#include <string_view>

namespace tekvino {

enum class FeedFormat {
  kRss2,  // everything that is neither of the others, cut as it always was
  kAtom,  // a <feed> root element
  kRdf,   // RSS 1.0: an <rdf:RDF> root element with <item rdf:about=...> items
};

// The name of the document's first element, its prefix included: what follows the first "<"
// that opens neither a declaration, a processing instruction nor a comment.
std::string_view RootElementName(std::string_view document);

// What the document's root element says it is.
FeedFormat DetectFeedFormat(std::string_view document);

}  // namespace tekvino
