#include "engine/SeenItems.h"

#include <algorithm>
#include <utility>

namespace tekvino {

void SeenItems::Add(std::string link, DateTime metAt) {
  const auto [entry, added] = links_.try_emplace(std::move(link), metAt);
  if (!added) entry->second = std::max(entry->second, metAt);
}

bool SeenItems::MeetAgain(std::string_view link, DateTime metAt) {
  const auto found = links_.find(link);
  if (found == links_.end()) return false;
  found->second = std::max(found->second, metAt);
  return true;
}

void SeenItems::ForgetLongUnmet(DateTime now) {
  const DateTime oldestKept = now - kKeptUnmet;
  std::erase_if(links_, [oldestKept](const auto& entry) { return entry.second < oldestKept; });
}

}  // namespace tekvino
