// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tekvino {

// Whether another program's window fills the primary screen (a film, a game, a
// presentation), so that the update cycle should wait.
class FullScreenProbe {
 public:
  virtual ~FullScreenProbe() = default;
  virtual bool IsForegroundFullScreen() const = 0;
};

}  // namespace tekvino
