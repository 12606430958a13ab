// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "common/FeedFailure.h"

namespace tekvino {

// Why a feed failed, briefly, in Polish, as the tray's hint tells it: "HTTP 404 – nie
// znaleziono", "niepoprawny XML (wiersz 3, kolumna 7)", "strona WWW, nie kanał RSS". Where
// only Qt or the system can say more (TLS, a proxy, another network error), their English
// words follow ours.
QString DescribeFeedFailure(const FeedFailure& failure);

}  // namespace tekvino
