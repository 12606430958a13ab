#include "engine/FeedLabel.h"

#include <algorithm>

#include "engine/TextOps.h"

namespace tekvino {

std::string FeedLabel(std::string_view url) {
  std::string host(url);
  for (const std::string_view noise : {"https://", "http://", "www."}) {
    host = ReplaceAll(host, noise, "", CaseSensitivity::kIgnoreAscii);
  }
  CopyBetween(std::string(host), 1, Pos("/", host), host);

  // Counting from the right: drop the top-level domain, then keep the label before it.
  std::reverse(host.begin(), host.end());
  if (const std::size_t dot = Pos(".", host); dot > 0) {
    host.erase(0, dot);
  }
  if (const std::size_t dot = Pos(".", host); dot > 0) {
    host.erase(dot - 1);
  }
  std::reverse(host.begin(), host.end());
  return host + ": ";
}

}  // namespace tekvino
