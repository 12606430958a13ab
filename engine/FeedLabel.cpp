// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FeedLabel.h"

#include <algorithm>
#include <optional>

#include "engine/TextOps.h"

namespace tekvino {

std::string FeedLabel(std::string_view url) {
  std::string host(url);
  for (const std::string_view noise : {"https://", "http://", "www."}) {
    host = ReplaceAll(host, noise, "", CaseSensitivity::kIgnoreAscii);
  }
  host = host.substr(0, host.find('/'));

  // Counting from the right: drop the top-level domain, then keep the label before it.
  std::reverse(host.begin(), host.end());
  if (const std::optional<std::size_t> dot = Find(host, ".")) {
    host.erase(0, *dot + 1);
  }
  if (const std::optional<std::size_t> dot = Find(host, ".")) {
    host.erase(*dot);
  }
  std::reverse(host.begin(), host.end());
  return host + ": ";
}

}  // namespace tekvino
