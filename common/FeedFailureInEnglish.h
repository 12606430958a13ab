// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "common/FeedFailure.h"

namespace tekvino {

// Why a feed failed, in tekvino-cli's English: "HTTP status 404", "timed out connecting",
// "not well-formed XML at line 3, column 7: ...", "server asked to wait until 14:30" (or
// "until DD.MM HH:MM" when that was not the day it was told), or Qt's words for a network
// error.
QString DescribeFeedFailureInEnglish(const FeedFailure& failure);

}  // namespace tekvino
