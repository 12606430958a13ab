// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tekvino {

// The build installed once per test process into a temporary prefix, as `cmake --install`
// installs it; the folders below the prefix are GNUInstallDirs' as the build uses them.
class Installation {
 public:
  static const Installation& Get();

  bool Succeeded() const { return succeeded_; }
  // What cmake printed.
  const QByteArray& Log() const { return log_; }
  QString Path(const QString& relative) const { return prefix_.filePath(relative); }
  QString Bin(const QString& name) const;
  QString Data(const QString& relative) const;
  QString Man(const QString& relative) const;

 private:
  Installation();

  QTemporaryDir prefix_;
  bool succeeded_ = false;
  QByteArray log_;
};

}  // namespace tekvino
