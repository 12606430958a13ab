// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tekvino {

// The edge between the engine's Windows-1250 bytes and Qt's strings.
QString FromWin1250(std::string_view text);
// Characters the code page lacks become "?".
std::string ToWin1250(const QString& text);

}  // namespace tekvino
