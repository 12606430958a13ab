// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedPages.h"

#include "engine/FeedAddress.h"
#include "platform/UrlOpener.h"

namespace tekvino {

void OpenFeedPages(const std::vector<std::string>& entries, UrlOpener& opener) {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    opener.Open(FeedUrl(*entry));
  }
}

}  // namespace tekvino
