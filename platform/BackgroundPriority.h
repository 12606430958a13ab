// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tekvino {

// Makes the calling thread give way to the program's other threads, the interface thread above
// all, whenever they want a core: for long work whose result nobody waits on from one frame to
// the next. It still runs at once on an idle core.
void LowerThisThreadsPriority();

}  // namespace tekvino
