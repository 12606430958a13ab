// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tekvino {

// Opens a web page in the user's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // url is Windows-1250 text, as the engine holds links. Only http and https addresses are
  // opened; anything else is ignored.
  virtual void Open(const std::string& url) = 0;
};

}  // namespace tekvino
