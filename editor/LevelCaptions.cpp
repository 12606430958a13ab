// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/LevelCaptions.h"

#include "common/LevelColours.h"

namespace tekvino {
namespace {

// Pairs each editor alert level with its Polish caption and mark colour in one shared table, built
// on the first call.
QColor MarkOf(int level) { return QColor::fromRgb(ColoursOfLevel(level)->mark); }

}  // namespace

const std::array<LevelCaption, kEditorLevelCount>& LevelCaptions() {
  // An entry's index is its level, so the order matters; being static, the array outlives the
  // references handed out.
  static const std::array<LevelCaption, kEditorLevelCount> captions = {{
      {"Alerty informacyjne", MarkOf(0)},
      {"Alerty wydarzeń - średnie", MarkOf(1)},
      {"Alerty wydarzeń - wysokie", MarkOf(2)},
      {"Alerty wydarzeń - bardzo wysokie", MarkOf(3)},
      {"Alerty wydarzeń - krytyczne", MarkOf(4)},
  }};
  return captions;
}

}  // namespace tekvino
