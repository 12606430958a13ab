// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tekvino::cli {

// "feeds export [--config FILE]": the feed list as OPML on stdout.
// "feeds import FILE [--config FILE]": the feeds of an OPML file added to the list, one line
// per feed added or skipped.
int RunFeeds(const std::vector<std::string>& words);

}  // namespace tekvino::cli
