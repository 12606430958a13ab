// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/LevelCaptions.h"

namespace tekvino {

const std::array<LevelCaption, kEditorLevelCount>& LevelCaptions() {
  static const std::array<LevelCaption, kEditorLevelCount> captions = {{
      {"Alerty informacyjne", QColor(0x11, 0x86, 0xA8)},
      {"Alerty wydarzeń - średnie", QColor(0xE6, 0xC4, 0x00)},
      {"Alerty wydarzeń - wysokie", QColor(0xD2, 0x69, 0x00)},
      {"Alerty wydarzeń - bardzo wysokie", QColor(0xC1, 0x00, 0x00)},
      {"Alerty wydarzeń - krytyczne", QColor(0x57, 0x00, 0xAE)},
  }};
  return captions;
}

}  // namespace tekvino
