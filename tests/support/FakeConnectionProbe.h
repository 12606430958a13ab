// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ConnectionProbe.h"

namespace tekvino {

// Answers whether there is a connection from a public flag that a test sets.
class FakeConnectionProbe : public ConnectionProbe {
 public:
  bool IsInternetConnected() const override { return connected; }

  bool connected = true;
};

}  // namespace tekvino
