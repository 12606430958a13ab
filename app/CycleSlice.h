// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <chrono>

namespace tekvino {

// How long the update cycle may hold the event loop, starting downloads or admitting items,
// before it lets the interface have a turn.
inline constexpr std::chrono::milliseconds kCycleSlice{4};

inline bool CycleSliceOver(const QElapsedTimer& slice) {
  return std::chrono::nanoseconds(slice.nsecsElapsed()) >= kCycleSlice;
}

}  // namespace tekvino
