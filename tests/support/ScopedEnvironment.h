// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace tekvino {

// Sets environment variables for the life of a test and puts back what was there before.
class ScopedEnvironment {
 public:
  using Variable = std::pair<const char*, QByteArray>;

  explicit ScopedEnvironment(std::initializer_list<Variable> variables) {
    for (const auto& [name, value] : variables) {
      before_.append({name, qEnvironmentVariableIsSet(name)
                                ? std::optional<QByteArray>(qgetenv(name))
                                : std::nullopt});
      qputenv(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : before_) {
      if (value)
        qputenv(name, *value);
      else
        qunsetenv(name);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  QList<std::pair<const char*, std::optional<QByteArray>>> before_;
};

}  // namespace tekvino
