// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <array>

#include "engine/FeedEntry.h"

namespace tekvino {

// How the editors name an alert level and the colour they mark it with.
struct LevelCaption {
  const char* text;  // UTF-8
  QColor colour;
};

// Levels 0 to 4.
const std::array<LevelCaption, kEditorLevelCount>& LevelCaptions();

}  // namespace tekvino
