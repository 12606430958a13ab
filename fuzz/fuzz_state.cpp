// SPDX-License-Identifier: GPL-3.0-or-later
// The kept state file: whatever a damaged or hand-edited file holds is either taken whole or
// refused with a fault, and what is taken writes back to a file that reads the same.

#include <cstdlib>
#include <string>

#include "engine/StateFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tekvino;
  static const DateTime kNow = *EncodeDateTime({2026, 12, 17, 10, 0, 0});
  const StateFileReading reading = ReadStateFile(AsText(data, size), kNow);
  if (reading.fault) {
    if (reading.state.lists.seen.Size() != 0 || !reading.state.lists.waiting.Empty() ||
        !reading.state.lists.readLater.Empty() || !reading.state.validators.empty() ||
        !reading.state.lists.lastTitles.empty()) {
      std::abort();
    }
    return 0;
  }
  const KeptState& state = reading.state;
  const std::string written = WriteStateFile(state.lists, nullptr, state.validators);
  const StateFileReading again = ReadStateFile(written, kNow);
  if (again.fault || !(again.state.lists.seen == state.lists.seen) ||
      again.state.lists.waiting.Entries() != state.lists.waiting.Entries() ||
      again.state.lists.readLater.Links() != state.lists.readLater.Links() ||
      again.state.validators != state.validators ||
      again.state.lists.lastTitles != state.lists.lastTitles) {
    std::abort();
  }
  return 0;
}
