// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/FeedBody.h"

#include <utility>

#include "engine/Win1250.h"
#include "engine/feed/WideText.h"

namespace tekvino {

namespace {

constexpr std::size_t kShortestDocument = 10;

}  // namespace

std::optional<std::string> FeedDocumentFromBody(std::string_view body, std::string_view charset) {
  if (std::optional<std::string> wide = WideTextToWin1250(body, charset)) {
    if (wide->size() < kShortestDocument) return std::nullopt;
    return wide;
  }
  Utf8Conversion converted = Utf8ToWin1250(body);
  if (converted.valid && converted.text.size() >= kShortestDocument) {
    return std::move(converted.text);
  }
  // A body that does not decode, or decodes to almost nothing, is used as the bytes came.
  if (body.size() < kShortestDocument) return std::nullopt;
  return std::string(body);
}

}  // namespace tekvino
