// SPDX-License-Identifier: GPL-3.0-or-later
// A response body as a download delivers it, in any format, read into items.

#include <cstdlib>
#include <string>

#include "engine/Win1250.h"
#include "engine/feed/FeedReader.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tekvino;
  const FeedReading reading = ReadFeed(AsText(data, size), "https://example.org/feed");
  if (reading.items.size() > 40 || (reading.failure && !reading.items.empty())) std::abort();
  for (const FeedItem& item : reading.items) {
    // A title is one line of at most 4096 characters, whatever the document held.
    if (item.title.size() > 4096) std::abort();
    // Nor does it hold a control character or a byte that stands for no character.
    for (const char c : item.title) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F || !HasWin1250Character(c)) std::abort();
    }
    if (item.utcOffset &&
        (item.utcOffset->count() <= -24 * 60 || item.utcOffset->count() >= 24 * 60)) {
      std::abort();
    }
  }
  return 0;
}
