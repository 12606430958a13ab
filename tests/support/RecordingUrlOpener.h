// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace tekvino {

// Keeps every address it is asked to open, in order, whatever its scheme.
class RecordingUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override { requested.push_back(url); }

  std::vector<std::string> requested;
};

}  // namespace tekvino
