// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DateParser.h"

namespace tekvino {

// What the engine needs of the user's locale, read once from Qt.
struct LocaleInfo {
  char decimalSeparator = '.';
  char timeSeparator = ':';
  LocaleNames names;
};

LocaleInfo SystemLocaleInfo();

}  // namespace tekvino
