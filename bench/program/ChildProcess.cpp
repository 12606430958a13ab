// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/program/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

// Runs a child process with its standard output in a pipe, and ends it on request. The constructor
// turns arguments and variables into strings, hands pointers into them to posix_spawn, and leaves
// the results in pid_ and output_, where -1 means nothing is held. PrintsBy polls the pipe without
// reading, so the text is still there for Stop. Stop ends and reaps the child, drains the pipe and
// sets both fields back to -1, so the destructor can call it again without effect.
extern char** environ;

namespace tekvino {
namespace {

std::vector<std::string> Environment(const ChildProcess::Variables& variables) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const auto& variable : variables) replaced = replaced || variable.first == name;
    if (!replaced) environment.push_back(text);
  }
  for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
  return environment;
}

// The pointers lead into the strings themselves, so texts must outlive them and stay unchanged;
// the null at the end is how posix_spawn finds the end of each array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

bool Ended(pid_t pid, std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  do {
    // Success also reaps the child, after which its pid must not be waited for or signalled again.
    if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

}  // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const Variables& variables) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  std::vector<std::string> argumentTexts{program.toStdString()};
  for (const QString& argument : arguments) argumentTexts.push_back(argument.toStdString());
  std::vector<std::string> environment = Environment(variables);
  std::vector<char*> argumentPointers = Pointers(argumentTexts);
  std::vector<char*> environmentPointers = Pointers(environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 does not inherit close-on-exec, so the child keeps its standard output
  // while both original pipe ends close at exec.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  startedAt_ = std::chrono::steady_clock::now();
  if (posix_spawn(&pid_, argumentPointers[0], &actions, nullptr, argumentPointers.data(),
                  environmentPointers.data()) != 0) {
    pid_ = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, the read loop in Stop can reach end of file.
  close(ends[1]);
  output_ = ends[0];
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::PrintsBy(std::chrono::steady_clock::time_point deadline) const {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  pollfd descriptor{output_, POLLIN, 0};
  // A negative timeout would make poll wait without limit, so a deadline passed 5 ms ago counts as
  // 0, not -5.
  return output_ >= 0 && poll(&descriptor, 1, std::max<int>(0, left.count())) == 1;
}

std::string ChildProcess::Stop() {
  std::string printed;
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    if (!Ended(pid_, std::chrono::seconds(5))) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  if (output_ >= 0) {
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(output_, buffer, sizeof buffer)) > 0) {
      printed.append(buffer, static_cast<std::size_t>(count));
    }
    close(output_);
    output_ = -1;
  }
  return printed;
}

}  // namespace tekvino
