// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/UrlOpener.h"

namespace tekvino {

// Hands web addresses to the desktop's opener, which starts the default browser (needs a
// QGuiApplication).
class SystemUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url, std::function<void(Outcome)> answered) override;
};

}  // namespace tekvino
