// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tekvino {

// Holds the XML namespace names by which elements of the feed formats are recognised; they are
// identifiers compared as whole strings, so a trailing slash or "#" counts.
inline constexpr std::string_view kAtomNamespace = "http://www.w3.org/2005/Atom";
inline constexpr std::string_view kAtom03Namespace = "http://purl.org/atom/ns#";
inline constexpr std::string_view kRss1Namespace = "http://purl.org/rss/1.0/";
inline constexpr std::string_view kRss090Namespace = "http://my.netscape.com/rdf/simple/0.9/";
inline constexpr std::string_view kDublinCoreNamespace = "http://purl.org/dc/elements/1.1/";

}  // namespace tekvino
