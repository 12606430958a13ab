// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/ProcessRun.h"

namespace tekvino {

// A Linux program's manners on its command line: --help and --version print and end with 0,
// an unknown option is a usage error on stderr that ends with 1.
struct MannersCase {
  const char* name;
  QStringList arguments;
  int exitCode;
  std::string firstLine;  // of stdout; empty: stdout stays empty and stderr explains
};

inline void PrintTo(const MannersCase& test, std::ostream* out) { *out << test.name; }

// Runs the executable with the case's arguments and checks that it answers as the case says.
inline void ExpectManners(const QString& executable, const MannersCase& test) {
  const ProcessResult result = RunExecutable(executable, test.arguments);
  EXPECT_EQ(result.exitCode, test.exitCode);
  if (test.firstLine.empty()) {
    EXPECT_TRUE(result.out.empty());
    ASSERT_FALSE(result.err.empty()) << "a usage error explains itself";
    EXPECT_NE(result.err.back().find("--help"), std::string::npos) << "and shows the usage";
  } else {
    ASSERT_FALSE(result.out.empty());
    EXPECT_EQ(result.out.front(), test.firstLine);
    EXPECT_TRUE(result.err.empty());
  }
}

}  // namespace tekvino
