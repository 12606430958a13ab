// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/program/TrayHostWatch.h"

#include <poll.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace tekvino {
namespace {

// xcb allocates answers with malloc. Errors are left to arrive as events, which are skipped.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, &std::free};
}

// The 0 asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE comes back
// only when the request itself fails.
xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name) {
  const auto reply = Owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

using EventPointer = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// Does not block: the pointer is null when no event has arrived.
EventPointer NextEvent(xcb_connection_t* connection) {
  return {xcb_poll_for_event(connection), &std::free};
}

}  // namespace

TrayHostWatch::TrayHostWatch() {
  int screenNumber = 0;
  connection_ = xcb_connect(nullptr, &screenNumber);
  // xcb_connect returns a connection object even on failure, which the destructor still has to
  // release; hostClient_ stays empty, so HostPresent is false.
  if (xcb_connection_has_error(connection_)) return;
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
  // The display name picks the screen: ":0.1" gives screenNumber 1, so one screen is skipped.
  for (int skipped = 0; skipped < screenNumber; ++skipped) xcb_screen_next(&screen);
  root_ = screen.data->root;
  clientMask_ = setup->resource_id_mask;
  processAtom_ = Atom(connection_, "_NET_WM_PID");

  const xcb_atom_t selection =
      Atom(connection_, "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber));
  const auto owner = Owned(xcb_get_selection_owner_reply(
      connection_, xcb_get_selection_owner(connection_, selection), nullptr));
  // The bits of a window id outside the mask identify the client that created it. With mask
  // 0x1fffff, owner 0x0160000a gives 0x01600000, and other windows of that client give the same
  // value.
  if (owner && owner->owner != XCB_WINDOW_NONE) hostClient_ = owner->owner & ~clientMask_;

  // Selecting this on the root reports the creation of its direct children, which is how
  // WaitForIcon learns of new top-level windows.
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
  xcb_flush(connection_);
}

TrayHostWatch::~TrayHostWatch() { xcb_disconnect(connection_); }

void TrayHostWatch::Forget() {
  // A round trip: every event the server sent so far has arrived.
  Owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  // The events that the round trip brought in are queued by now, and are dropped here so that
  // WaitForIcon does not take them for the new process's.
  while (NextEvent(connection_)) {
  }
  followed_.clear();
}

std::optional<TrayHostWatch::Docking> TrayHostWatch::WaitForIcon(pid_t pid, TimePoint deadline) {
  std::optional<xcb_window_t> icon;
  TimePoint reparented;
  pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
  while (true) {
    // The queue has to be empty before poll is called: events xcb has already read from the
    // socket, for instance while waiting for a reply, would not wake poll.
    EventPointer event = NextEvent(connection_);
    if (!event) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || xcb_connection_has_error(connection_)) return std::nullopt;
      poll(&descriptor, 1, static_cast<int>(left.count()));
      continue;
    }
    const TimePoint read = std::chrono::steady_clock::now();
    // The top bit marks events sent by another client with SendEvent; without it they compare
    // equal to the ordinary types. Errors have type 0 and reach the default case.
    switch (event->response_type & ~0x80) {
      case XCB_CREATE_NOTIFY: {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
        if (created->parent == root_) Follow(created->window);
        break;
      }
      case XCB_REPARENT_NOTIFY: {
        const auto* moved = reinterpret_cast<xcb_reparent_notify_event_t*>(event.get());
        // Only the first matching reparent counts. A window without a readable process id gives an
        // empty optional, which differs from any pid and is passed over too.
        if (icon || !OfHost(moved->parent) || ProcessOf(moved->window) != pid) break;
        icon = moved->window;
        reparented = read;
        // A window not seen being created on the root since the last Forget is not followed yet,
        // and its map event would not be reported.
        if (!followed_.contains(*icon)) Follow(*icon);
        // A map that came before the following took hold went by unseen; the answer to this
        // question comes after it took hold.
        if (IsMapped(*icon)) return Docking{reparented, std::chrono::steady_clock::now()};
        break;
      }
      case XCB_MAP_NOTIFY: {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
        if (icon && mapped->window == *icon) return Docking{reparented, read};
        break;
      }
      default:
        break;
    }
  }
}

bool TrayHostWatch::OfHost(xcb_window_t window) const {
  // Without a known host no window matches.
  return hostClient_ && (window & ~clientMask_) == *hostClient_;
}

std::optional<pid_t> TrayHostWatch::ProcessOf(xcb_window_t window) const {
  const auto reply = Owned(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, processAtom_, XCB_ATOM_CARDINAL, 0, 1),
      nullptr));
  // The request asks for one 32-bit unit, so a usable answer is exactly 4 bytes long; a missing
  // property has length 0.
  if (!reply || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
  return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

bool TrayHostWatch::IsMapped(xcb_window_t window) const {
  const auto reply = Owned(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr));
  // A window that is mapped while an ancestor is not counts as mapped here, as it would for a map
  // event.
  return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

void TrayHostWatch::Follow(xcb_window_t window) {
  const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
  // Requests are buffered by xcb; the flush sends this one now, so that as few map events as
  // possible come before it.
  xcb_flush(connection_);
  followed_.insert(window);
}

}  // namespace tekvino
