// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemConnectionProbe.h"

namespace tekvino {

// Qt keeps one network information instance for the whole process, so it is loaded here only when
// absent, and IsInternetConnected looks it up afresh because that load may have failed.
SystemConnectionProbe::SystemConnectionProbe() {
  if (QNetworkInformation::instance() == nullptr) QNetworkInformation::loadDefaultBackend();
}

bool SystemConnectionProbe::IsInternetConnected() const {
  const QNetworkInformation* information = QNetworkInformation::instance();
  return information == nullptr || CountsAsConnected(information->reachability());
}

bool CountsAsConnected(QNetworkInformation::Reachability reachability) {
  return reachability != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace tekvino
