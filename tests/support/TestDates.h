// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DateTime.h"

namespace tekvino {

// The moment of a local date and time that the test knows to be valid.
DateTime At(int year, int month, int day, int hour, int minute, int second = 0);

}  // namespace tekvino
