// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedAddress.h"

#include <optional>

#include "engine/TextOps.h"

namespace tekvino {
namespace {

constexpr std::string_view kUrlStart = "http";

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

}  // namespace tekvino
