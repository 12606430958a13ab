// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedPages.h"

namespace tekvino {

// Walks the list backwards and gives each callback its own copies of answered and the address, so
// that a late answer needs neither the caller's function nor the list.
void OpenFeedPages(const std::vector<FeedEntry>& entries, UrlOpener& opener,
                   const std::function<void(const std::string&, UrlOpener::Outcome)>& answered) {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const std::string& page = entry->Address();
    opener.Open(page, [answered, page](UrlOpener::Outcome outcome) { answered(page, outcome); });
  }
}

}  // namespace tekvino
