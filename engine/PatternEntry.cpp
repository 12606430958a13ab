// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PatternEntry.h"

namespace tekvino {

std::string PlaceOf(const PatternEntry& pattern) {
  // The section alone decides: with an empty one the key is left out too, and NameOf then adds no
  // "at" part.
  if (pattern.section.empty()) return {};
  return "[" + pattern.section + "] " + pattern.key;
}

std::string NameOf(const PatternEntry& pattern) {
  std::string name = "Pattern \"" + pattern.text + "\"";
  if (const std::string place = PlaceOf(pattern); !place.empty()) name += " at " + place;
  return name;
}

}  // namespace tekvino
