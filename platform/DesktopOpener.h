// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <chrono>
#include <functional>

namespace tekvino {

// Hands a web address or a local file to the desktop's opener: xdg-open, or, inside a Flatpak
// or Snap sandbox, the desktop portal. Returns at once; answered runs later with whether the
// target was handed over. xdg-open tells by its exit status; one that is still running after
// grace has started the program that took the target (on a desktop without its own opener it
// waits for that program to end), and counts as handed over.
void OpenOnDesktop(const QUrl& target, std::function<void(bool handedOver)> answered,
                   std::chrono::milliseconds grace = std::chrono::seconds(5));

}  // namespace tekvino
