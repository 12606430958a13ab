// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tekvino {

// Whether a document is a web page (its root element is <html>) rather than a feed.
bool IsWebPage(std::string_view document);

// The feeds a web page advertises, in page order: the href of every
// <link rel="alternate" type="application/rss+xml" or "application/atom+xml">, with "&amp;"
// decoded, as written (possibly relative to the page).
std::vector<std::string> AdvertisedFeeds(std::string_view page);

}  // namespace tekvino
