// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tekvino {

// Whether an update cycle is worth starting at all.
class ConnectionProbe {
 public:
  virtual ~ConnectionProbe() = default;
  virtual bool IsInternetConnected() const = 0;
};

}  // namespace tekvino
