#pragma once

#include <QString>
#include <QTime>

#include "engine/DateParser.h"

namespace tekvino {

// What the engine needs of the user's locale, read once from Qt.
struct LocaleInfo {
  char decimalSeparator = '.';
  char timeSeparator = ':';
  LocaleNames names;
};

LocaleInfo SystemLocaleInfo();

// The time of day in the user's long time format, without a zone name.
QString LongTimeText(const QTime& time);

}  // namespace tekvino
