// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemFullScreenProbe.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tekvino {
namespace {

// Waits for the answer to one request. xcb allocates answers and errors with malloc; an error
// taken here does not also land in Qt's event queue.
template <typename ReplyFunction, typename Cookie>
auto Answer(ReplyFunction replyFunction, xcb_connection_t* connection, Cookie cookie) {
  xcb_generic_error_t* error = nullptr;
  auto* reply = replyFunction(connection, cookie, &error);
  // Null when the request succeeded, which free accepts.
  std::free(error);
  // The reply is null when the request failed, for instance because the window has gone, so
  // callers test it before use.
  return std::unique_ptr<std::remove_pointer_t<decltype(reply)>, decltype(&std::free)>(reply,
                                                                                       &std::free);
}

// Reads the window manager's properties (EWMH) of one X connection.
class X11Windows {
 public:
  // The connection is borrowed and must outlive this object. The root window is that of the first
  // screen in the connection's setup.
  explicit X11Windows(xcb_connection_t* connection)
      : connection_(connection),
        root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {}

  // The window manager keeps this property on the root window; a missing or empty one reads as no
  // active window.
  xcb_window_t ActiveWindow() const {
    const std::vector<std::uint32_t> values =
        Property(root_, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return values.empty() ? xcb_window_t{XCB_WINDOW_NONE} : values.front();
  }

  // The state property is a list, so one window can have several states at once.
  bool HasState(xcb_window_t window, std::string_view state) const {
    return Contains(window, "_NET_WM_STATE", state);
  }

  bool HasType(xcb_window_t window, std::string_view type) const {
    return Contains(window, "_NET_WM_WINDOW_TYPE", type);
  }

  // The window with the frame the window manager draws around it, in root coordinates.
  std::optional<QRect> FrameGeometry(xcb_window_t window) const {
    // Only the size and border are used from this answer: its position is relative to the parent,
    // which may be the window manager's frame.
    const auto geometry =
        Answer(xcb_get_geometry_reply, connection_, xcb_get_geometry(connection_, window));
    const auto origin = Answer(xcb_translate_coordinates_reply, connection_,
                               xcb_translate_coordinates(connection_, window, root_, 0, 0));
    if (!geometry || !origin) return std::nullopt;
    const int border = geometry->border_width;
    // The translated origin lies inside the border. A window of 800 x 600 at 100, 50 with a border
    // of 2 becomes 804 x 604 at 98, 48.
    QRect frame(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                geometry->height + 2 * border);
    const std::vector<std::uint32_t> extents =
        Property(window, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    // With extents 4, 4, 24, 4 that frame grows to 812 x 632 at 94, 24. Without four values it
    // stays as it is.
    if (extents.size() == 4) {  // left, right, top, bottom
      frame.adjust(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                   static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    return frame;
  }

 private:
  xcb_atom_t Atom(std::string_view name) const {
    // The argument 1 asks for an existing atom only, so a name that no client has registered gives
    // XCB_ATOM_NONE and is not created.
    const auto reply = Answer(
        xcb_intern_atom_reply, connection_,
        xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(name.size()), name.data()));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  std::vector<std::uint32_t> Property(xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type) const {
    if (property == XCB_ATOM_NONE) return {};
    // Reads at most 64 values of 32 bits; a longer list is cut there. A property of another type
    // comes back without values.
    const auto reply = Answer(xcb_get_property_reply, connection_,
                              xcb_get_property(connection_, 0, window, property, type, 0, 64));
    // A property that the window does not have is answered with format 0.
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 of them make 4 values.
    std::vector<std::uint32_t> result(xcb_get_property_value_length(reply.get()) / 4);
    std::copy_n(values, result.size(), result.begin());
    return result;
  }

  bool Contains(xcb_window_t window, std::string_view listName, std::string_view atomName) const {
    const xcb_atom_t wanted = Atom(atomName);
    // Without this test a zero in the list would match a name the server does not know.
    if (wanted == XCB_ATOM_NONE) return false;
    for (const std::uint32_t atom : Property(window, Atom(listName), XCB_ATOM_ATOM)) {
      if (atom == wanted) return true;
    }
    return false;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
};

bool IsOwnWindow(xcb_window_t window) {
  for (const QWindow* own : QGuiApplication::allWindows()) {
    // The handle is tested first because winId would create a native window for a QWindow that has
    // none yet.
    if (own->handle() != nullptr && own->winId() == window) return true;
  }
  return false;
}

// The primary screen in the window system's pixels.
QRect PrimaryScreenGeometry() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect geometry = screen->geometry();
  // Only the size is scaled, as Qt leaves a screen's top-left corner in native pixels: 1920 x 1080
  // at ratio 2 gives 3840 x 2160.
  return {geometry.topLeft(), geometry.size() * screen->devicePixelRatio()};
}

}  // namespace

// Rules out windows by owner, type and state, then lets the geometry decide. A borderless window
// that covers the screen therefore counts even if it never set the full screen state.
bool SystemFullScreenProbe::IsForegroundFullScreen() const {
  // The native interface is null when Qt runs on another platform plugin, such as Wayland's.
  const auto* x11 =
      qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return false;

  const X11Windows windows(x11->connection());
  const xcb_window_t active = windows.ActiveWindow();
  if (active == XCB_WINDOW_NONE || IsOwnWindow(active)) return false;
  if (windows.HasType(active, "_NET_WM_WINDOW_TYPE_DESKTOP")) return false;
  const bool maximised = windows.HasState(active, "_NET_WM_STATE_MAXIMIZED_VERT") &&
                         windows.HasState(active, "_NET_WM_STATE_MAXIMIZED_HORZ");
  // A maximised window that then went full screen can carry all three states, so it goes on to the
  // geometry test.
  if (maximised && !windows.HasState(active, "_NET_WM_STATE_FULLSCREEN")) return false;

  const std::optional<QRect> frame = windows.FrameGeometry(active);
  // The match must be exact: a window on another monitor differs in its origin, and one that
  // leaves room for a panel differs in its size. A window that closed meanwhile has no frame and
  // gives false.
  return frame.has_value() && *frame == PrimaryScreenGeometry();
}

}  // namespace tekvino
