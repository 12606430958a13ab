// A response body as a download delivers it, in any format, read into items.

#include <cstdlib>
#include <string>

#include "engine/feed/FeedReader.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tekvino;
  const FeedReading reading = ReadFeed(AsText(data, size), "https://example.org/feed");
  if (reading.items.size() > 40 || (reading.failure && !reading.items.empty())) std::abort();
  for (const FeedItem& item : reading.items) {
    // A title is one line of at most 4096 characters, whatever the document held.
    if (item.title.size() > 4096) std::abort();
    for (const char c : item.title) {
      if (static_cast<unsigned char>(c) < 0x20) std::abort();
    }
    if (item.utcOffset &&
        (item.utcOffset->count() <= -24 * 60 || item.utcOffset->count() >= 24 * 60)) {
      std::abort();
    }
  }
  return 0;
}
