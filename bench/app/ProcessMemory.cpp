// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/app/ProcessMemory.h"

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tekvino {

// Takes memory figures from the kernel's files under /proc and from the allocator. StatusKiB
// returns nothing when the file cannot be opened, the key is absent or no number follows it.
std::optional<long> StatusKiB(const std::string& key, const std::string& process) {
  std::ifstream status("/proc/" + process + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon makes the key match as a whole, not as the start of a longer one.
    if (line.rfind(key + ":", 0) != 0) continue;
    std::istringstream fields(line.substr(key.size() + 1));
    long kib = 0;
    if (fields >> kib) return kib;
  }
  return std::nullopt;
}

std::optional<long> PeakResidentKiB() { return StatusKiB("VmHWM"); }

std::optional<long> CurrentResidentKiB() { return StatusKiB("VmRSS"); }

long HeapInUseKiB() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that were mapped on their own are missing from uordblks, so hblkhd is added.
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

bool ResetPeakResident() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  // Without the flush a write the kernel refuses would not yet show in the stream's state.
  clearRefs.flush();
  return static_cast<bool>(clearRefs);
}

}  // namespace tekvino
