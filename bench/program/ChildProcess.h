// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tekvino {

// A process started with fork and exec, timed from just before the start, its standard output
// kept in a pipe and its standard error dropped. It is asked to end (SIGTERM) when this goes.
class ChildProcess {
 public:
  using Variables = std::vector<std::pair<std::string, std::string>>;

  // The environment is this process's with the given variables set.
  ChildProcess(const QString& program, const QStringList& arguments, const Variables& variables);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  std::chrono::steady_clock::time_point StartedAt() const { return startedAt_; }
  // Whether it has printed something before the deadline.
  bool PrintsBy(std::chrono::steady_clock::time_point deadline) const;
  // SIGTERM, then SIGKILL if it has not ended within five seconds; returns what it printed.
  std::string Stop();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::chrono::steady_clock::time_point startedAt_;
};

}  // namespace tekvino
