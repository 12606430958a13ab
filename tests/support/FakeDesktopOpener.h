// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "tests/support/ScopedEnvironment.h"

namespace tekvino {

// While it exists, PATH is a folder of its own whose xdg-open notes each target it is asked to
// open, a line each, and exits with the given status (3 and 4 are what the real one gives when
// nothing takes the target); without a status there is no xdg-open at all.
class FakeDesktopOpener {
 public:
  explicit FakeDesktopOpener(std::optional<int> exitStatus);

  // Every target asked for so far, in order.
  QStringList Asked() const;

 private:
  QTemporaryDir folder_;
  ScopedEnvironment path_;
};

}  // namespace tekvino
