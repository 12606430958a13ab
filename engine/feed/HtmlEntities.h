// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace tekvino {

// The character an HTML named reference stands for ("oacute" is ó), by its case-sensitive
// name; empty for a name HTML does not define.
std::optional<char32_t> HtmlEntity(std::string_view name);

}  // namespace tekvino
