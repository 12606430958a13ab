// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace tekvino {

// The processor time this process has used so far, in user and kernel mode, all threads.
std::chrono::nanoseconds ProcessCpuTime();

}  // namespace tekvino
