// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace tekvino {

// Opens a web page in the user's browser.
class UrlOpener {
 public:
  enum class Outcome {
    kHandedOver,     // the desktop took the address
    kFailed,         // the desktop could not open it: no browser, no opener
    kNotWebAddress,  // not an http or https address: never opened
  };

  virtual ~UrlOpener() = default;
  // url is Windows-1250 text, as the engine holds links. Returns at once; answered runs later,
  // never inside this call.
  virtual void Open(const std::string& url, std::function<void(Outcome)> answered) = 0;
};

}  // namespace tekvino
