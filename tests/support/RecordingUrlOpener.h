// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace tekvino {

// Keeps every address it is asked to open, in order, whatever its scheme, and answers each
// with the outcome it is set to.
class RecordingUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url, std::function<void(Outcome)> answered) override {
    requested.push_back(url);
    QTimer::singleShot(0, [answered, outcome = outcome] { answered(outcome); });
  }

  std::vector<std::string> requested;
  Outcome outcome = Outcome::kHandedOver;
};

}  // namespace tekvino
