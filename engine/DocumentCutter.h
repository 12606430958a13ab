#pragma once

#include <string>
#include <vector>

#include "engine/FeedItem.h"

namespace tekvino {

// Cuts the items out of feed documents the way the program always has: by searching for
// literal tags and cutting the document from the front, not by parsing XML. One cutter
// lives for one update cycle: the title and the date text it last read carry over to the
// next item and the next document whenever a cut finds nothing new for them.
class DocumentCutter {
 public:
  // At most 40 items, in document order.
  std::vector<FeedItem> Cut(std::string document);

 private:
  std::string title_;
  std::string pubDateText_;
};

}  // namespace tekvino
