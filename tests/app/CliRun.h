#pragma once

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

// Runs the built tekvino-cli and collects what it printed, line by line, in UTF-8.
CliResult RunCli(const QStringList& arguments);

}  // namespace tekvino
