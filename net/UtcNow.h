// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace tekvino {

class Clock;

// The clock's local time as a moment in UTC, as HTTP dates are compared.
QDateTime UtcNow(const Clock& clock);

}  // namespace tekvino
