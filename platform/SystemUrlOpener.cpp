// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemUrlOpener.h"

#include <QString>
#include <QTimer>
#include <QUrl>

#include "common/QtText.h"
#include "common/WebUrl.h"
#include "platform/DesktopOpener.h"

namespace tekvino {

// Decodes the link, passes it to the desktop only if it is accepted as a web address, and turns
// the opener's yes or no into an Outcome.
void SystemUrlOpener::Open(const std::string& url, std::function<void(Outcome)> answered) {
  const std::optional<QUrl> address = WebUrlFromText(FromWin1250(url));
  if (!address) {
    // The zero timer answers from the event loop, after this call has returned.
    QTimer::singleShot(0, [answered = std::move(answered)] { answered(Outcome::kNotWebAddress); });
    return;
  }
  OpenOnDesktop(*address, [answered = std::move(answered)](bool handedOver) {
    answered(handedOver ? Outcome::kHandedOver : Outcome::kFailed);
  });
}

}  // namespace tekvino
