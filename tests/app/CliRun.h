// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace tekvino {

using Lines = std::vector<std::string>;

struct CliResult {
  int exitCode = -1;  // -1 when it crashed or did not end in time
  Lines out;
  Lines err;
};

// Runs the executable and collects what it printed, line by line, in UTF-8.
CliResult RunExecutable(const QString& executable, const QStringList& arguments);
// The built tekvino-cli.
CliResult RunCli(const QStringList& arguments);

}  // namespace tekvino
