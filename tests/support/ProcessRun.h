// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace tekvino {

using Lines = std::vector<std::string>;

// What a program started from the command line printed, line by line, in UTF-8.
struct ProcessResult {
  int exitCode = -1;  // -1 when it crashed or did not end in time
  Lines out;
  Lines err;
};

// Runs the executable and collects what it printed; one that runs longer than 30 s is ended.
ProcessResult RunExecutable(const QString& executable, const QStringList& arguments);

}  // namespace tekvino
