// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestDates.h"

namespace tekvino {

// Unwraps EncodeDateTime's result unchecked, so an invalid date or time must not reach it.
DateTime At(int year, int month, int day, int hour, int minute, int second) {
  return *EncodeDateTime({year, month, day, hour, minute, second});
}

}  // namespace tekvino
