// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkInformation>

#include "platform/ConnectionProbe.h"

namespace tekvino {

// Asks Qt's network information back end. Without a back end, or when it does not know, a
// connection is assumed: the feeds then answer for themselves.
class SystemConnectionProbe : public ConnectionProbe {
 public:
  // Loads the system's back end when one is available (needs a QCoreApplication).
  SystemConnectionProbe();
  bool IsInternetConnected() const override;
};

// Only a known lack of any network stops a cycle; feeds may well live on the local network
// or on a site the system considers reachable without the internet.
bool CountsAsConnected(QNetworkInformation::Reachability reachability);

}  // namespace tekvino
