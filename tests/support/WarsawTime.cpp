// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <ctime>

// Every suite that reads publication dates runs in Polish time, whatever the machine's zone,
// so that winter and summer offsets are known; programs the tests start inherit it.
namespace {

[[maybe_unused]] const bool kWarsawTime = [] {
  setenv("TZ", "Europe/Warsaw", 1);
  tzset();
  return true;
}();

}  // namespace
