// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tekvino {

// The feed document made from one response body: a body in UTF-16 or UTF-32 (see
// WideTextToWin1250; `charset` is what its server named, if anything) or in well-formed UTF-8
// is brought into Windows-1250, anything else (Windows-1250, ISO-8859-2) is taken byte for
// byte as it came. Empty when what is left is too short to be a feed (fewer than 10
// characters).
std::optional<std::string> FeedDocumentFromBody(std::string_view body,
                                                std::string_view charset = {});

}  // namespace tekvino
