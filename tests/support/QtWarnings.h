// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QtMessageHandler>

namespace tekvino {

// Collects the warnings and errors that Qt logs, from any thread, while it lives; one at a
// time.
class QtWarnings {
 public:
  QtWarnings();
  ~QtWarnings();
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;

  QStringList Texts() const;

 private:
  QtMessageHandler previous_;
};

}  // namespace tekvino
