// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "engine/AlertQueue.h"
#include "engine/PreviewTitle.h"
#include "engine/ReadLater.h"
#include "engine/SeenItems.h"

namespace tekvino {

// What a run keeps between update cycles: the items already admitted, the alerts waiting for
// the bar, the links put aside for later and the titles last read. The state file keeps it
// across runs. The update cycle, the bar and the tray menu share one of these.
struct AlertLists {
  SeenItems seen;
  AlertQueue waiting;
  ReadLater readLater;
  // Every item's title of each feed as last read, admitted or not, feed by feed in the order
  // they were read: what the keyword editor previews its lists on.
  std::vector<PreviewTitle> lastTitles;
};

}  // namespace tekvino
