#include "engine/SeenItems.h"

#include <utility>

namespace tekvino {

void SeenItems::Add(std::string title, std::string link) {
  links_.insert(link);
  entries_.push_back({std::move(title), std::move(link)});
}

bool SeenItems::Contains(std::string_view link) const { return links_.contains(link); }

void SeenItems::Clear() {
  entries_.clear();
  links_.clear();
}

}  // namespace tekvino
