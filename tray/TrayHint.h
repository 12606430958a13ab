// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "common/CycleReport.h"

namespace tekvino {

// The tray icon's hint for how the updates stand, in Polish, the time of day in the user's
// long time format; not yet cut to what the notification area takes.
QString TrayHint(const CycleReport& report);

}  // namespace tekvino
