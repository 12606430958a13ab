#pragma once

#include <QtGlobal>

#include <chrono>

namespace tekvino {

// Bounds on one feed request, so a dead or hostile server costs that feed and nothing more.
struct DownloadLimits {
  // From opening the connection until the request is on its way (TLS handshake included).
  std::chrono::milliseconds connect{std::chrono::seconds(10)};
  // From the moment the request stops waiting for a free connection to the last byte of the body.
  std::chrono::milliseconds request{std::chrono::seconds(30)};
  // Counted after decompression.
  qint64 bodyBytes = 8 * 1024 * 1024;
};

}  // namespace tekvino
