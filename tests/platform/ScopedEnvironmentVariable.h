// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace tekvino {

// Sets an environment variable, or unsets it for nothing, until it goes; then restores it.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const std::optional<QByteArray>& value)
      : name_(name) {
    if (qEnvironmentVariableIsSet(name)) saved_ = qgetenv(name);
    Set(value);
  }
  ~ScopedEnvironmentVariable() { Set(saved_); }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  void Set(const std::optional<QByteArray>& value) {
    if (value) {
      qputenv(name_, *value);
    } else {
      qunsetenv(name_);
    }
  }

  const char* name_;
  std::optional<QByteArray> saved_;
};

}  // namespace tekvino
