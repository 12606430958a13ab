// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/QueuedCalls.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

namespace tekvino {

// Queues a call on the application object that sets a flag, then lets qWaitFor process events
// until the flag is set.
bool RunQueuedCalls() {
  bool ran = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
  return QTest::qWaitFor([&ran] { return ran; }, 5000);
}

}  // namespace tekvino
