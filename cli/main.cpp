// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/CheckCommand.h"
#include "cli/CliOutput.h"
#include "cli/CycleCommand.h"
#include "cli/EngineCommands.h"
#include "cli/FeedsCommand.h"

// Picks the tekvino-cli command named by the first argument, hands it the words after that name
// and returns its result as the exit code. Options are recognised in first place only; whatever
// follows a command name, dashes included, is left for the command to judge.
int main(int argc, char* argv[]) {
  // Qt takes argc by reference and may remove arguments it recognises itself, so argc and argv are
  // read only after this.
  QCoreApplication application(argc, argv);
  using Command = int (*)(const std::vector<std::string>&);
  const std::map<std::string, Command> commands = {
      {"date", tekvino::cli::RunDate},         {"date-format", tekvino::cli::RunDateFormat},
      {"age", tekvino::cli::RunAge},           {"label", tekvino::cli::RunLabel},
      {"classify", tekvino::cli::RunClassify}, {"cycle", tekvino::cli::RunCycle},
      {"feeds", tekvino::cli::RunFeeds},       {"check", tekvino::cli::RunCheck},
  };
  if (argc < 2) return tekvino::cli::UsageError("no command given");
  const std::string first = argv[1];
  if (first == "--help") {
    tekvino::cli::PrintHelp();
    return tekvino::cli::kOk;
  }
  if (first == "--version") {
    std::cout << "tekvino-cli " TEKVINO_VERSION "\n";
    return tekvino::cli::kOk;
  }
  if (first.starts_with('-')) return tekvino::cli::UsageError("unknown option " + first);
  const auto command = commands.find(first);
  if (command == commands.end()) {
    return tekvino::cli::UsageError("unknown command " + first);
  }
  // argc is at least 2 here, so the range is valid: "feeds" alone gives an empty list, "feeds
  // import a.opml" gives {"import", "a.opml"}.
  return command->second(std::vector<std::string>(argv + 2, argv + argc));
}
