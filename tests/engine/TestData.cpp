// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/TestData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tekvino {

// Reads the whole file in binary mode, so line ends stay as stored; a missing file records a
// failure but still returns, empty.
std::string ReadTestData(const std::string& path) {
  std::ifstream file(std::string(TEKVINO_TEST_DATA) + "/" + path, std::ios::binary);
  EXPECT_TRUE(file.good()) << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace tekvino
