// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KeywordPins.h"

#include "engine/TextOps.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

bool IsLevel(char digit) { return (digit >= '0' && digit <= '4') || digit == '9'; }

}  // namespace

std::vector<KeywordPin> ReadKeywordPins(std::string_view text) {
  std::vector<KeywordPin> pins;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A pin needs at least three bytes: the level digit, the tab and one byte of title.
    if (line.size() < 3 || !IsLevel(line[0]) || line[1] != '\t') continue;
    const Utf8Conversion title = Utf8ToWin1250(line.substr(2));
    if (!title.valid || title.text.empty()) continue;
    pins.push_back({title.text, static_cast<std::uint8_t>(line[0] - '0')});
  }
  return pins;
}

std::string WriteKeywordPins(const std::vector<KeywordPin>& pins) {
  std::string text;
  for (const KeywordPin& pin : pins) {
    // Blanked in a copy, since a line feed inside the title would end the pin's line early and the
    // rest would be read as another line.
    std::string title = pin.title;
    BlankControlCharacters(title);
    // Holds for one-digit levels only: 10 would come out as ":", which ReadKeywordPins passes
    // over.
    text += static_cast<char>('0' + pin.level);
    text += '\t';
    text += Win1250ToUtf8(title);
    text += '\n';
  }
  return text;
}

}  // namespace tekvino
