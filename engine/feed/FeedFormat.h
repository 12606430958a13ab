// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tekvino {

enum class FeedFormat {
  kRss,   // everything else: RSS 0.9x, 1.0 (<rdf:RDF>) and 2.0
  kAtom,  // a <feed> root element, Atom 1.0 or 0.3
};

// The name of the document's first element, its prefix included: what follows the first "<"
// that opens neither a declaration, a processing instruction nor a comment.
std::string_view RootElementName(std::string_view document);

// What the document's root element says it is.
FeedFormat DetectFeedFormat(std::string_view document);

}  // namespace tekvino
