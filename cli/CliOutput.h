// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tekvino::cli {

// Exit codes of tekvino-cli.
inline constexpr int kOk = 0;
inline constexpr int kUsage = 1;
inline constexpr int kConfigUnreadable = 2;
inline constexpr int kDateUnrecognised = 3;

// Command-line text is UTF-8; the engine's is Windows-1250.
std::string FromArgument(std::string_view utf8);
void PrintLine(std::string_view win1250);
// Text from a feed as one field of one line: without the blanks and line breaks around it,
// and with every control character inside it (tabs and line breaks too) a blank, so that a
// feed cannot add fields or lines of its own.
std::string OneLine(std::string_view win1250);
void PrintError(std::string_view win1250);
// The usage on stdout, for --help.
void PrintHelp();
// The message and the usage on stderr; returns kUsage.
int UsageError(std::string_view message);

}  // namespace tekvino::cli
