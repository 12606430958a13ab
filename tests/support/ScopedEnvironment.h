// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <initializer_list>
#include <optional>
#include <utility>

namespace tekvino {

// Sets environment variables, or unsets those given no value, for the life of a test and puts
// back what was there before.
class ScopedEnvironment {
 public:
  using Variable = std::pair<const char*, std::optional<QByteArray>>;

  explicit ScopedEnvironment(std::initializer_list<Variable> variables) {
    for (const auto& [name, value] : variables) {
      before_.append({name, qEnvironmentVariableIsSet(name)
                                ? std::optional<QByteArray>(qgetenv(name))
                                : std::nullopt});
      Set(name, value);
    }
  }
  ~ScopedEnvironment() {
    // Last set first, so that a variable named twice gets back what it had at the start.
    for (auto variable = before_.crbegin(); variable != before_.crend(); ++variable) {
      Set(variable->first, variable->second);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  static void Set(const char* name, const std::optional<QByteArray>& value) {
    if (value) {
      qputenv(name, *value);
    } else {
      qunsetenv(name);
    }
  }

  QList<Variable> before_;
};

}  // namespace tekvino
