// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "engine/FeedListAddition.h"

namespace tekvino {

// What a confirmation of the addresses did not take, in the person's own lines.
struct DeclinedLinesMessage {
  QString text;     // the first lines, each with its reason
  QString details;  // every line, when the text could not hold them all; else empty
};

DeclinedLinesMessage DescribeDeclinedLines(const std::vector<DeclinedLine>& lines);

}  // namespace tekvino
