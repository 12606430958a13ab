// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace tekvino {

// Why PCRE2 would not compile a pattern, in Polish, for the errors people meet most, by
// PCRE2's error code; empty for the others, which only PCRE2's English words tell.
std::optional<QString> PcreErrorInPolish(int errorCode);

}  // namespace tekvino
