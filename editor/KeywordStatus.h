// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "engine/KeywordPins.h"

namespace tekvino {

class KeywordPreview;

// What the keyword editor's status line says of the lists as edited.
struct KeywordStatus {
  QString text;       // a line for each thing to say, empty when there is none
  QString pcreWords;  // PCRE2's own words on the first invalid pattern, for its tool tip
  bool problem = false;
  bool savable = true;
};

// The first pattern that cannot be saved, a list that is full (limitNote), the pins the edit
// breaks and, when nothing else is to be said, that there are unsaved changes.
KeywordStatus DescribeKeywordStatus(const KeywordPreview& preview,
                                    const std::vector<KeywordPin>& brokenPins,
                                    const QString& limitNote, bool unsaved);

}  // namespace tekvino
