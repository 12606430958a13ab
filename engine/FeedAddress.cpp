#include "engine/FeedAddress.h"

#include "engine/TextOps.h"

namespace tekvino {
namespace {

constexpr std::string_view kUrlStart = "http";

}  // namespace

std::string FeedPrefix(std::string_view entry) {
  const std::size_t start = Pos(kUrlStart, entry);
  return start == 0 ? std::string() : std::string(entry.substr(0, start - 1));
}

std::string FeedUrl(std::string_view entry) {
  const std::size_t start = Pos(kUrlStart, entry);
  return std::string(start == 0 ? entry : entry.substr(start - 1));
}

bool FeedSuppressesLevel(std::string_view entry, int level) {
  return Pos(std::to_string(level), FeedPrefix(entry)) > 0;
}

}  // namespace tekvino
