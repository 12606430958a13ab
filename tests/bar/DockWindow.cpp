// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/bar/DockWindow.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tekvino {

// Puts a dock window on the X display through its own xcb connection, as a separate program would,
// and takes it away again on destruction. The constructor creates the window, labels it as a dock,
// reserves its strip with the strut properties and only then maps it, so that the window manager
// finds them in place. If the connection fails it stops early, leaving the screen null, which is
// what Connected reports.
DockWindow::DockWindow(Edge edge, int thickness) : connection_(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(connection_) != 0) return;
  screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  const auto width = screen_->width_in_pixels;
  const auto height = screen_->height_in_pixels;
  const auto thick = static_cast<std::uint16_t>(thickness);
  // With a screen 1080 high and a panel of 40, a bottom dock starts at 1040.
  const auto top = static_cast<std::int16_t>(edge == Edge::kTop ? 0 : height - thick);
  window_ = xcb_generate_id(connection_);
  const std::uint32_t background = screen_->black_pixel;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen_->root, 0, top, width, thick,
                    0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, XCB_CW_BACK_PIXEL,
                    &background);
  const xcb_atom_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, 1, &dock);
  // left, right, top, bottom, then the start and end of each reserved strip along its edge
  std::array<std::uint32_t, 12> strut{};
  // Strip ends are inclusive: a screen 1920 wide ends at column 1919. The starts stay zero.
  const std::uint32_t lastColumn = width - 1U;
  if (edge == Edge::kTop) {
    strut[2] = thick;
    strut[9] = lastColumn;
  } else {
    strut[3] = thick;
    strut[11] = lastColumn;
  }
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_STRUT_PARTIAL"),
                      XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(strut.size()),
                      strut.data());
  // The older property takes just the four widths, the first four entries of the same array.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_STRUT"),
                      XCB_ATOM_CARDINAL, 32, 4, strut.data());
  xcb_map_window(connection_, window_);
  // xcb buffers requests, so without the flush the window might not appear.
  xcb_flush(connection_);
}

DockWindow::~DockWindow() {
  // No window exists if the connection failed, but even a failed connection has to be disconnected
  // to free it.
  if (window_ != XCB_WINDOW_NONE) xcb_destroy_window(connection_, window_);
  xcb_flush(connection_);
  xcb_disconnect(connection_);
}

xcb_atom_t DockWindow::Atom(std::string_view name) const {
  // xcb allocates the reply with malloc, hence the free. The zero passed to xcb_intern_atom makes
  // the server create an atom it doesn't know yet.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(
          connection_,
          xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
          nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace tekvino
