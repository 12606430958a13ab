// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/CliRun.h"

namespace tekvino {

// Runs the executable whose path is built in as TEKVINO_CLI, arguments unchanged.
ProcessResult RunCli(const QStringList& arguments) {
  return RunExecutable(QStringLiteral(TEKVINO_CLI), arguments);
}

}  // namespace tekvino
