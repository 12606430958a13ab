// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AlertQueue.h"
#include "engine/ReadLater.h"
#include "engine/SeenItems.h"

namespace tekvino {

// What a run keeps between update cycles: the items already admitted, the alerts waiting for
// the bar and the links put aside for later. The state file keeps it across runs. The update
// cycle, the bar and the tray menu share one of these.
struct AlertLists {
  SeenItems seen;
  AlertQueue waiting;
  ReadLater readLater;
};

}  // namespace tekvino
