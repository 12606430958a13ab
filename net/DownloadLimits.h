// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <chrono>

namespace tekvino {

// Bounds on one feed request, so a dead or hostile server costs that feed and nothing more,
// and a cycle ends within the request limit of its start.
struct DownloadLimits {
  // From opening the connection until the request is on its way (TLS handshake included).
  std::chrono::milliseconds connect{std::chrono::seconds(10)};
  // From the moment the feed is asked for, waiting for a free connection included, to the last
  // byte of the body.
  std::chrono::milliseconds request{std::chrono::seconds(30)};
  // Counted after decompression.
  qint64 bodyBytes = 8 * 1024 * 1024;
  // From sending the request on an open connection to the end of the answer's headers, so
  // that endless headers or "100 Continue" lines give the connection back soon.
  std::chrono::milliseconds headers{std::chrono::seconds(10)};
};

}  // namespace tekvino
