// A response body as a download delivers it: decoded into a feed document and cut into items.

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/DocumentCutter.h"
#include "engine/FeedBody.h"
#include "engine/Win1250.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tekvino;
  std::optional<std::string> document = FeedDocumentFromBody(AsText(data, size));
  if (!document) return 0;
  DocumentCutter cutter;
  for (const FeedItem& item : cutter.Cut(std::move(*document))) {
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
