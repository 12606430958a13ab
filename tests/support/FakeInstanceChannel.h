#pragma once

#include "platform/InstanceChannel.h"

namespace tekvino {

// Listens when `available`; a test asks for the menu with `emit channel.menuRequested()`.
class FakeInstanceChannel : public InstanceChannel {
 public:
  bool Listen() override {
    listening = available;
    return listening;
  }
  void Close() override { listening = false; }

  bool available = true;
  bool listening = false;
};

}  // namespace tekvino
