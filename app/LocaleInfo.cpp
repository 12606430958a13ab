// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LocaleInfo.h"

#include <QLocale>

#include "common/QtText.h"

namespace tekvino {
namespace {

// Turns the system locale into the single-byte separators and Windows-1250 names the engine takes,
// keeping a default where the locale has nothing that fits. SeparatorIn returns the first ASCII
// character that is neither letter nor space, so "HH.mm" gives a full stop and a format without
// one gives the fallback.
char SeparatorIn(const QString& format, char fallback) {
  for (const QChar character : format) {
    if (!character.isLetter() && !character.isSpace() && character.unicode() < 0x80) {
      return static_cast<char>(character.unicode());
    }
  }
  return fallback;
}

}  // namespace

LocaleInfo SystemLocaleInfo() {
  const QLocale locale = QLocale::system();
  LocaleInfo info;
  const QString decimalPoint = locale.decimalPoint();
  // One char must hold it: a longer or non-ASCII decimal point leaves the default full stop in
  // force.
  if (decimalPoint.size() == 1 && decimalPoint.at(0).unicode() < 0x80) {
    info.decimalSeparator = static_cast<char>(decimalPoint.at(0).unicode());
  }
  info.timeSeparator = SeparatorIn(locale.timeFormat(QLocale::ShortFormat), ':');
  for (int month = 1; month <= 12; ++month) {
    info.names.months[month - 1] = ToWin1250(locale.standaloneMonthName(month));
  }
  // Qt counts weekdays from Monday; the engine from Sunday.
  for (int day = 0; day < 7; ++day) {
    info.names.weekdays[day] = ToWin1250(locale.dayName(day == 0 ? 7 : day));
  }
  return info;
}

}  // namespace tekvino
