// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemUrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "common/QtText.h"
#include "common/WebUrl.h"

namespace tekvino {

void SystemUrlOpener::Open(const std::string& url) {
  if (const std::optional<QUrl> address = WebUrlFromText(FromWin1250(url))) {
    QDesktopServices::openUrl(*address);
  }
}

}  // namespace tekvino
