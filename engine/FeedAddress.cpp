// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedAddress.h"

#include <algorithm>

#include "engine/TextOps.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

// The scheme and host folded to lower case, one trailing slash dropped.
std::string ComparableAddress(std::string_view address) {
  // Blanks go first, since a trailing one would hide the slash from the next step.
  address = Trim(address);
  if (address.ends_with('/')) address.remove_suffix(1);
  const std::size_t schemeEnd = address.find("://");
  const std::size_t hostEnd =
      schemeEnd == std::string_view::npos
          ? 0
          : std::min(address.find_first_of("/?#", schemeEnd + 3), address.size());
  return LowerAscii(address.substr(0, hostEnd)) + std::string(address.substr(hostEnd));
}

}  // namespace

bool IsHttpAddress(std::string_view text) {
  const std::string scheme = LowerAscii(text.substr(0, 8));
  return scheme.starts_with("http://") || scheme.starts_with("https://");
}

bool SameFeedAddress(std::string_view a, std::string_view b) {
  return ComparableAddress(a) == ComparableAddress(b);
}

}  // namespace tekvino
