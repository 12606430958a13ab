// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

namespace tekvino {

// Root reads and writes wherever it likes; to meet a refusal as a user does, a test acts as
// nobody while this lives.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() : wasRoot_(::geteuid() == 0) {
    if (wasRoot_) {
      EXPECT_EQ(::seteuid(65534), 0);
    }
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
  ~AsOrdinaryUser() {
    if (wasRoot_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }

 private:
  bool wasRoot_;
};

}  // namespace tekvino
