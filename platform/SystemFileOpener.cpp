// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemFileOpener.h"

#include <QUrl>

#include "platform/DesktopOpener.h"

namespace tekvino {

// Turns the local path into a file URL, since the desktop opener shared with web links takes URLs.
void SystemFileOpener::Open(const QString& path, std::function<void(bool opened)> answered) {
  OpenOnDesktop(QUrl::fromLocalFile(path), std::move(answered));
}

}  // namespace tekvino
