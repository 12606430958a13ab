// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace tekvino {

// The value of a desktop entry's Exec key that runs `program` without arguments, as it is
// written in the file: quoted when the path holds characters the desktop would read as
// separators or shell syntax, then escaped as a string value.
QString ExecValueFor(const QString& program);

// The program that an Exec value, as written in the file, runs. Nothing when the value is
// malformed (an unclosed quote, a field code in the program's name) or empty.
std::optional<QString> ProgramInExecValue(const QString& value);

}  // namespace tekvino
