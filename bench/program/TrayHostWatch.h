// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <unordered_set>

namespace tekvino {

// Watches the X display's notification area from outside: the tray host is the X client that
// owns the selection _NET_SYSTEM_TRAY_S<screen>, and an icon is in it once a window of the
// watched process has been reparented into one of that client's windows (XEmbed docking) and
// mapped there.
class TrayHostWatch {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  struct Docking {
    TimePoint reparented;
    TimePoint mapped;
  };

  // Connects to $DISPLAY.
  TrayHostWatch();
  ~TrayHostWatch();
  TrayHostWatch(const TrayHostWatch&) = delete;
  TrayHostWatch& operator=(const TrayHostWatch&) = delete;

  // Whether some client owns the notification area's selection.
  bool HostPresent() const { return hostClient_.has_value(); }
  // Forgets what happened on the display so far; call it right before starting the process.
  void Forget();
  // The times at which an icon window of process pid came into the notification area, each
  // taken when its event was read; nothing when that did not happen before the deadline.
  std::optional<Docking> WaitForIcon(pid_t pid, TimePoint deadline);

 private:
  bool OfHost(xcb_window_t window) const;
  std::optional<pid_t> ProcessOf(xcb_window_t window) const;
  bool IsMapped(xcb_window_t window) const;
  // Asks for the structure events of a window created on the root, so that its map is seen.
  void Follow(xcb_window_t window);

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  uint32_t clientMask_ = 0;
  xcb_atom_t processAtom_ = 0;
  std::optional<uint32_t> hostClient_;
  std::unordered_set<xcb_window_t> followed_;
};

}  // namespace tekvino
