// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/KeywordPins.h"

namespace tekvino {

class KeywordPreview;

// The titles pinned in the keyword editor with the level they must keep, in their file beside
// config.ini ("przypiete-tytuly.txt").
class PinnedTitles {
 public:
  explicit PinnedTitles(const QString& configFile);

  // The file as it stands; a missing or unreadable one holds no pins.
  void Read();
  // Pins the title to the level, or unpins it without one, and writes the file at once.
  // Returns, for the user, why it could not be written.
  std::optional<QString> Pin(const std::string& title, std::optional<std::uint8_t> level);
  // The pins the lists as edited no longer keep.
  std::vector<KeywordPin> Broken(KeywordPreview& preview) const;

 private:
  QString file_;
  std::vector<KeywordPin> pins_;
};

}  // namespace tekvino
