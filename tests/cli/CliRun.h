// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "tests/support/ProcessRun.h"

namespace tekvino {

// The built tekvino-cli.
ProcessResult RunCli(const QStringList& arguments);

}  // namespace tekvino
