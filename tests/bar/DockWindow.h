// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <string_view>

namespace tekvino {

// A panel as another program on the display shows it: a dock window along the top or the
// bottom edge of the screen that reserves that strip, so the window manager takes it off the
// work area. It goes when this object goes.
class DockWindow {
 public:
  enum class Edge { kTop, kBottom };

  DockWindow(Edge edge, int thickness);  // on $DISPLAY, as wide as the screen
  ~DockWindow();
  DockWindow(const DockWindow&) = delete;
  DockWindow& operator=(const DockWindow&) = delete;

  bool Connected() const { return screen_ != nullptr; }

 private:
  xcb_atom_t Atom(std::string_view name) const;

  xcb_connection_t* connection_;
  xcb_screen_t* screen_ = nullptr;
  xcb_window_t window_ = XCB_WINDOW_NONE;
};

}  // namespace tekvino
