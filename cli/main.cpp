#include <QCoreApplication>
#include <map>
#include <string>
#include <vector>

#include "cli/CliOutput.h"
#include "cli/CycleCommand.h"
#include "cli/EngineCommands.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  using Command = int (*)(const std::vector<std::string>&);
  const std::map<std::string, Command> commands = {
      {"date", tekvino::cli::RunDate},         {"date-format", tekvino::cli::RunDateFormat},
      {"age", tekvino::cli::RunAge},           {"label", tekvino::cli::RunLabel},
      {"classify", tekvino::cli::RunClassify}, {"cycle", tekvino::cli::RunCycle},
  };
  if (argc < 2) return tekvino::cli::UsageError("no command given");
  const auto command = commands.find(argv[1]);
  if (command == commands.end()) {
    return tekvino::cli::UsageError(std::string("unknown command ") + argv[1]);
  }
  return command->second(std::vector<std::string>(argv + 2, argv + argc));
}
