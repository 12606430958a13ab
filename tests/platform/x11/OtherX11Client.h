// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <xcb/xcb.h>

#include <string_view>
#include <vector>

namespace tekvino {

// Another program on the same X display: its own connection, its own windows, which the
// window manager manages like anyone's.
class OtherX11Client {
 public:
  enum class Kind {
    kOrdinary,
    kFullScreen,
    kMaximised,
    kDesktop,  // the desktop's own window, as large as the screen, activated on purpose
  };

  OtherX11Client();  // connects to $DISPLAY
  ~OtherX11Client();
  OtherX11Client(const OtherX11Client&) = delete;
  OtherX11Client& operator=(const OtherX11Client&) = delete;

  // An EWMH window manager runs on the display.
  bool HasWindowManager() const;
  xcb_window_t ActiveWindow() const;
  // Every managed window, bottom to top, as the window manager stacks them.
  std::vector<xcb_window_t> StackingOrder() const;
  // Creates and shows a window of kOrdinarySize, in the state kind asks the window manager
  // for.
  xcb_window_t Show(Kind kind);
  // The window's inside, as the window manager has sized it so far.
  QSize Size(xcb_window_t window) const;
  // Returns once the X server has destroyed window.
  void Destroy(xcb_window_t window);

  static constexpr QSize kOrdinarySize{400, 300};

 private:
  void Activate(xcb_window_t window);
  xcb_atom_t Atom(std::string_view name) const;
  xcb_window_t WindowOnRoot(std::string_view property) const;

  xcb_connection_t* connection_;
  xcb_screen_t* screen_ = nullptr;
};

}  // namespace tekvino
