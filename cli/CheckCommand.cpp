// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CheckCommand.h"

#include <algorithm>

#include "app/LocaleInfo.h"
#include "cli/Arguments.h"
#include "cli/CliOutput.h"
#include "cli/ConfigSource.h"
#include "engine/ConfigCheck.h"

namespace tekvino::cli {

// Reads a configuration, has CheckConfig look for problems in it and prints one line for each. It
// works on the parsed IniFile instead of a LoadedConfig, and hands over the system's decimal
// separator for the check to use.
int RunCheck(const std::vector<std::string>& words) {
  std::string error;
  const auto arguments = ParseArguments(words, {}, {"--config"}, error);
  if (!arguments) return UsageError(error);
  if (!arguments->positional.empty()) return UsageError("check takes no words but --config FILE");
  const std::optional<IniFile> ini = ReadConfigFrom(arguments->Option("--config"));
  // ReadConfigFrom has already written the reason to stderr, so only the exit code is left to
  // give.
  if (!ini) return kConfigUnreadable;
  const std::vector<ConfigProblem> problems =
      CheckConfig(*ini, SystemLocaleInfo().decimalSeparator);
  for (const ConfigProblem& problem : problems) {
    PrintLine(OneLine("[" + problem.section + "] " + problem.key + ": " + problem.text));
  }
  // Every problem is printed, but only one with fails set changes the exit code; an empty list
  // gives kOk.
  return std::ranges::any_of(problems, &ConfigProblem::fails) ? kConfigUnreadable : kOk;
}

}  // namespace tekvino::cli
