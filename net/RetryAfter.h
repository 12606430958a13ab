// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

#include "common/FeedFailure.h"

namespace tekvino {

// The moment a Retry-After value (seconds, or an HTTP date) names, received at now; never
// more than 24 hours after now. Empty when the value is neither or names no later moment.
std::optional<QDateTime> ReadRetryAfter(const QByteArray& value, const QDateTime& now);

// The failure of a feed whose server asked to wait until then, told at now.
FeedFailure AskedToWait(const QDateTime& until, const QDateTime& now);

}  // namespace tekvino
