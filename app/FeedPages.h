// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tekvino {

class UrlOpener;

// Opens the page of every feed entry, the last entry's first, without its level digits. An
// entry without "http" is handed on whole; the opener lets web addresses through only.
void OpenFeedPages(const std::vector<std::string>& entries, UrlOpener& opener);

}  // namespace tekvino
