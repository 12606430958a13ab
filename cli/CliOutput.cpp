// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutput.h"

#include <iostream>

#include "engine/TextOps.h"
#include "engine/Win1250.h"

namespace tekvino::cli {

// Carries text between the command line's UTF-8 and the engine's Windows-1250, and keeps results
// on stdout apart from errors on stderr. Commands convert arguments on the way in with
// FromArgument and leave the way back to PrintLine and PrintError, so text given to those two must
// still be Windows-1250.
std::string FromArgument(std::string_view utf8) { return Utf8ToWin1250(utf8).text; }

void PrintLine(std::string_view win1250) { std::cout << Win1250ToUtf8(win1250) << '\n'; }

// Trimming comes first, so blanks at the ends are dropped while a control character inside keeps
// its place as a blank: "  A\tB\n" becomes "A B".
std::string OneLine(std::string_view win1250) {
  std::string line(Trim(win1250));
  BlankControlCharacters(line);
  return line;
}

void PrintError(std::string_view win1250) { std::cerr << Win1250ToUtf8(win1250) << '\n'; }

namespace {

// PrintHelp and UsageError share this text, so a command added or changed here shows in both.
constexpr std::string_view kUsageText =
    "usage:\n"
    "  tekvino-cli date [--one-hour] [--] TEXT\n"
    "  tekvino-cli date-format [--one-hour] [--] FORMAT TEXT\n"
    "  tekvino-cli age [--] MINUTES\n"
    "  tekvino-cli label [--] URL\n"
    "  tekvino-cli classify [--config FILE] [--show-excluded] [--] TITLE...\n"
    "  tekvino-cli cycle [--config FILE] [--now \"YYYY-MM-DD HH:MM\"] [--width PIXELS]\n"
    "  tekvino-cli feeds export [--config FILE]\n"
    "  tekvino-cli feeds import [--config FILE] [--] FILE\n"
    "  tekvino-cli check [--config FILE]\n"
    "  tekvino-cli --help | --version\n";

}  // namespace

void PrintHelp() {
  std::cout << "tekvino-cli: the Tekvino engine on the command line, for people who write "
               "patterns\n"
            << kUsageText
            << "\"--\" ends the options, so that a TEXT, FORMAT or TITLE may begin with \"-\".\n"
               "The configuration is config.ini beside tekvino-cli where Images/ is there too,\n"
               "otherwise $XDG_CONFIG_HOME/tekvino/config.ini (~/.config/tekvino/config.ini);\n"
               "--config FILE names another.\n";
}

// The message is written without conversion, so it must not be Windows-1250. ParseArguments'
// errors qualify, since they quote the word as it came from the command line.
int UsageError(std::string_view message) {
  std::cerr << "tekvino-cli: " << message << "\n" << kUsageText;
  return kUsage;
}

}  // namespace tekvino::cli
