// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tekvino {

// Runs the event loop until a call queued now has run. Calls are run in the order they were
// queued, so whatever was queued before it (a QTimer::singleShot(0, ...) included) has run by
// then: a test that must show something did not follow waits for this instead of a fixed time.
// False when the call did not run within 5 s.
bool RunQueuedCalls();

}  // namespace tekvino
