// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedAddress.h"

#include <algorithm>
#include <optional>

#include "engine/TextOps.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

constexpr std::string_view kUrlStart = "http";

// The scheme and host folded to lower case, one trailing slash dropped.
std::string ComparableAddress(std::string_view address) {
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

std::string FeedPrefix(std::string_view entry) {
  const std::optional<std::size_t> start = Find(entry, kUrlStart);
  return start ? std::string(entry.substr(0, *start)) : std::string();
}

std::string FeedUrl(std::string_view entry) {
  const std::optional<std::size_t> start = Find(entry, kUrlStart);
  return std::string(start ? entry.substr(*start) : entry);
}

bool FeedSuppressesLevel(std::string_view entry, int level) {
  return Find(FeedPrefix(entry), std::to_string(level)).has_value();
}

bool IsHttpAddress(std::string_view text) {
  const std::string scheme = LowerAscii(text.substr(0, 8));
  return scheme.starts_with("http://") || scheme.starts_with("https://");
}

bool SameFeedAddress(std::string_view a, std::string_view b) {
  return ComparableAddress(a) == ComparableAddress(b);
}

}  // namespace tekvino
