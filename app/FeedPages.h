// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace tekvino {

// Opens the page of every feed entry, the last entry's first, without its level digits. An
// entry without "http" is handed on whole; the opener lets web addresses through only.
// answered runs later for each page, with its address and what became of it.
void OpenFeedPages(const std::vector<std::string>& entries, UrlOpener& opener,
                   const std::function<void(const std::string&, UrlOpener::Outcome)>& answered);

}  // namespace tekvino
