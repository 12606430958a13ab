// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProcessRun.h"

#include <QProcess>

namespace tekvino {
namespace {

// Runs a program to its end and cuts its two outputs into lines. A closing newline adds no empty
// line: "a\nb\n" gives a and b, and no output gives no lines.
Lines SplitLines(const QByteArray& text) {
  Lines lines;
  for (const QByteArray& line : text.split('\n')) lines.push_back(line.toStdString());
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

ProcessResult RunExecutable(const QString& executable, const QStringList& arguments) {
  QProcess process;
  process.start(executable, arguments);
  // Also false when the program could not be started; the result then keeps exitCode -1 and no
  // lines.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  ProcessResult result;
  if (process.exitStatus() == QProcess::NormalExit) result.exitCode = process.exitCode();
  result.out = SplitLines(process.readAllStandardOutput());
  result.err = SplitLines(process.readAllStandardError());
  return result;
}

}  // namespace tekvino
