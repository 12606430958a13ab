// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/x11/OtherX11Client.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tekvino {
namespace {

// Talks raw XCB to the display as a client of its own, so that a test can ask what the window
// manager reports and put up windows for it to manage. A query sends its request and blocks for
// the reply, which Owned frees with std::free because XCB allocates replies with malloc. What the
// window manager publishes is read from properties of the root window, after Atom has turned their
// names into numbers. ActiveWindow, StackingOrder and Show need a screen_, which stays null after
// a failed connection; HasWindowManager checks for that and so comes first.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, &std::free};
}

}  // namespace

// xcb_connect returns an object even when it fails, so success has to be asked for separately. The
// first screen of the display is used.
OtherX11Client::OtherX11Client() : connection_(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(connection_) == 0) {
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  }
}

// Needed after a failed connection too, as the object still has to be freed. The server destroys
// the windows of Show when their connection closes.
OtherX11Client::~OtherX11Client() { xcb_disconnect(connection_); }

bool OtherX11Client::HasWindowManager() const {
  return screen_ != nullptr && WindowOnRoot("_NET_SUPPORTING_WM_CHECK") != XCB_WINDOW_NONE;
}

xcb_window_t OtherX11Client::ActiveWindow() const { return WindowOnRoot("_NET_ACTIVE_WINDOW"); }

std::vector<xcb_window_t> OtherX11Client::StackingOrder() const {
  // Counted in 32-bit units, one for each window. The list runs bottom to top, so a longer one
  // would lose its topmost windows.
  constexpr std::uint32_t kMostWindows = 1024;
  const auto reply = Owned(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, screen_->root, Atom("_NET_CLIENT_LIST_STACKING"),
                       XCB_ATOM_WINDOW, 0, kMostWindows),
      nullptr));
  if (!reply) return {};
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: 12 bytes are 3 windows. A missing property has length 0 and gives an
  // empty list.
  return {windows, windows + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t OtherX11Client::Show(Kind kind) {
  const xcb_window_t window = xcb_generate_id(connection_);
  const std::uint32_t background = screen_->white_pixel;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen_->root, 100, 100,
                    kOrdinarySize.width(), kOrdinarySize.height(), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen_->root_visual, XCB_CW_BACK_PIXEL, &background);
  std::vector<xcb_atom_t> states;
  if (kind == Kind::kFullScreen) states = {Atom("_NET_WM_STATE_FULLSCREEN")};
  if (kind == Kind::kMaximised) {
    states = {Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ")};
  }
  // Set before the window is mapped: the window manager reads the initial state at that moment,
  // and later changes have to be asked for by message.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_STATE"),
                      XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(states.size()), states.data());
  if (kind == Kind::kDesktop) {
    const xcb_atom_t desktop = Atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &desktop);
    const std::uint32_t screenSize[] = {screen_->width_in_pixels, screen_->height_in_pixels};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         screenSize);
  }
  xcb_map_window(connection_, window);
  if (kind == Kind::kDesktop) Activate(window);
  // XCB queues requests until a flush. Nothing is awaited here, so the window may not be managed
  // or sized yet when Show returns.
  xcb_flush(connection_);
  return window;
}

void OtherX11Client::Activate(xcb_window_t window) {
  // As a pager asks for it: source 2, so that the window manager does not second-guess it.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom("_NET_ACTIVE_WINDOW");
  message.data.data32[0] = 2;
  message.data.data32[1] = XCB_CURRENT_TIME;
  // Sent to the root window with both substructure masks, the way EWMH lets a client reach the
  // window manager.
  xcb_send_event(connection_, 0, screen_->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
}

QSize OtherX11Client::Size(xcb_window_t window) const {
  const auto geometry =
      Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  // No reply, as for a window already destroyed, gives an invalid size.
  return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

void OtherX11Client::Destroy(xcb_window_t window) {
  xcb_destroy_window(connection_, window);
  // A round trip: the server has handled everything sent before it.
  Owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

// The length goes along because a string_view need not end in a null. Each call is a round trip,
// and a name still unknown to the server gets a new atom.
xcb_atom_t OtherX11Client::Atom(std::string_view name) const {
  const auto reply = Owned(xcb_intern_atom_reply(
      connection_,
      xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t OtherX11Client::WindowOnRoot(std::string_view property) const {
  const auto reply = Owned(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, screen_->root, Atom(property), XCB_ATOM_WINDOW, 0, 1),
      nullptr));
  // One window takes 4 bytes; a property that is missing or of another type comes back with fewer.
  if (!reply || xcb_get_property_value_length(reply.get()) < 4) return XCB_WINDOW_NONE;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

}  // namespace tekvino
