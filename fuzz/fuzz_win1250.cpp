// SPDX-License-Identifier: GPL-3.0-or-later
// Text across the edges: UTF-8 into Windows-1250 and back, and the code page's own casing.

#include <cstdlib>
#include <string>

#include "engine/Win1250.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tekvino;
  const std::string_view input = AsText(data, size);

  // Any Windows-1250 text survives the way out to UTF-8 and back.
  const std::string utf8 = Win1250ToUtf8(input);
  if (!IsValidUtf8(utf8)) std::abort();
  const Utf8Conversion back = Utf8ToWin1250(utf8);
  if (!back.valid || back.text != input) std::abort();

  // UTF-8 from outside: well-formed or not, never longer in the code page than it came.
  const Utf8Conversion converted = Utf8ToWin1250(input);
  if (converted.valid != IsValidUtf8(input)) std::abort();
  if (converted.text.size() > input.size()) std::abort();

  if (UpperWin1250(input).size() != input.size() || LowerWin1250(input).size() != input.size()) {
    std::abort();
  }
  return 0;
}
