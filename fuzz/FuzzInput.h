// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tekvino {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at its first line break: what goes before and what comes after.
inline std::pair<std::string_view, std::string_view> SplitAtLineBreak(std::string_view input) {
  const std::size_t at = input.find('\n');
  if (at == std::string_view::npos) return {input, {}};
  return {input.substr(0, at), input.substr(at + 1)};
}

}  // namespace tekvino
