// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PinnedTitles.h"

#include <QDir>
#include <QFileInfo>

#include "engine/AtomicWrite.h"
#include "engine/KeywordPreview.h"
#include "engine/WholeFileRead.h"

namespace tekvino {

// Keeps the pinned titles in memory and in a text file in the config file's directory. Read
// replaces the pins in memory with the file's, Pin changes them and rewrites the whole file, and
// Broken judges each pinned title anew against the preview's current lists. Read should come
// before the first Pin, or the rewrite drops the pins already in the file.
PinnedTitles::PinnedTitles(const QString& configFile)
    : file_(QFileInfo(configFile).dir().filePath(QStringLiteral("przypiete-tytuly.txt"))) {}

void PinnedTitles::Read() {
  std::string text;
  pins_ =
      ReadWholeFile(file_.toStdString(), text) ? std::vector<KeywordPin>() : ReadKeywordPins(text);
}

std::optional<QString> PinnedTitles::Pin(const std::string& title,
                                         std::optional<std::uint8_t> level) {
  // Removing the title's old pin first keeps one pin per title; without a level this alone unpins
  // it.
  std::erase_if(pins_, [&title](const KeywordPin& pin) { return pin.title == title; });
  if (level) pins_.push_back({title, *level});
  const std::error_code failure = WriteFileAtomically(file_.toStdString(), WriteKeywordPins(pins_));
  if (!failure) return std::nullopt;
  return QString::fromUtf8("Nie można zapisać pliku %1 (%2)")
      .arg(file_, QString::fromStdString(failure.message()));
}

std::vector<KeywordPin> PinnedTitles::Broken(KeywordPreview& preview) const {
  std::vector<KeywordPin> broken;
  for (const KeywordPin& pin : pins_) {
    if (preview.Judge(pin.title).level != pin.level) broken.push_back(pin);
  }
  return broken;
}

}  // namespace tekvino
