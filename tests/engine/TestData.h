// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tekvino {

// The bytes of a file under tests/data, by its path there; a missing file fails the test.
std::string ReadTestData(const std::string& path);

}  // namespace tekvino
