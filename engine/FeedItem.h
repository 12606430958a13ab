#pragma once

#include <string>

namespace tekvino {

// One item as cut out of a feed document, before it is judged.
struct FeedItem {
  std::string title;
  std::string link;
  std::string pubDateText;  // the date cut down to its minutes, "10 Jun 2003 04:00"
  bool oneHour = false;     // the whole date text held "0000", as the zone +0000 does

  bool operator==(const FeedItem&) const = default;
};

}  // namespace tekvino
