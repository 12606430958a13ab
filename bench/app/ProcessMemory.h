// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tekvino {

// This process's memory as Linux reports it in /proc/self/status, in KiB.
// Any of the file's "Vm" and "Rss" keys, of this process or of the one with the given id.
std::optional<long> StatusKiB(const std::string& key, const std::string& process = "self");
std::optional<long> PeakResidentKiB();     // VmHWM
std::optional<long> CurrentResidentKiB();  // VmRSS
// What the C library's allocator has handed out and not taken back, in KiB: unlike VmRSS it
// does not keep pages that freed memory leaves behind.
long HeapInUseKiB();
// Starts the peak over from the current size; false where the kernel does not allow it.
bool ResetPeakResident();

}  // namespace tekvino
