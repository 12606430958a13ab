// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tekvino {

// Hands the memory the program has freed back to the system. The C library keeps what a burst
// of work freed, the network threads' memory above all, for reuse; after an update cycle, which
// comes minutes later, that would stay resident for nothing.
void ReturnFreedMemory();

}  // namespace tekvino
