#pragma once

#include <optional>

namespace tekvino {

// This process's memory as Linux reports it in /proc/self/status, in KiB.
std::optional<long> PeakResidentKiB();     // VmHWM
std::optional<long> CurrentResidentKiB();  // VmRSS
// Starts the peak over from the current size; false where the kernel does not allow it.
bool ResetPeakResident();

}  // namespace tekvino
