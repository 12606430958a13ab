// SPDX-License-Identifier: GPL-3.0-or-later
// A feed list as a person brings it from another reader, read into feeds and written back.

#include <cstdlib>
#include <string>

#include "engine/feed/OpmlReader.h"
#include "engine/feed/OpmlWriter.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tekvino;
  const OpmlReading reading = ReadOpml(AsText(data, size));
  // A file with a problem gives nothing, so that a list is never half imported.
  if (reading.problem != OpmlReading::Problem::kNone && !reading.feeds.empty()) std::abort();
  for (const OpmlFeed& feed : reading.feeds) {
    // Only web addresses become feeds, their scheme in lower case.
    if (!feed.address.starts_with("http://") && !feed.address.starts_with("https://")) {
      std::abort();
    }
    for (const char c : feed.unwantedLevels) {
      if (c < '0' || c > '4') std::abort();
    }
  }
  // Whatever came in, our own export of it reads back as the same entries.
  const std::vector<FeedEntry> entries = OpmlEntries(reading.feeds);
  const OpmlReading again = ReadOpml(WriteOpml(entries));
  if (again.problem != OpmlReading::Problem::kNone || OpmlEntries(again.feeds) != entries) {
    std::abort();
  }
  return 0;
}
