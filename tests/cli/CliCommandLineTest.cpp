// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "tests/cli/CliRun.h"
#include "tests/support/CommandLineManners.h"

namespace tekvino {
namespace {

// Runs the tekvino-cli program on command lines that mix options, operands and "--", and checks
// how it answers. The table rows go one by one through the shared ExpectManners, while the last
// test calls RunCli itself because it needs a configuration file on disk before the program
// starts.
const MannersCase kMannersCases[] = {
    {"Help",
     {"--help"},
     0,
     "tekvino-cli: the Tekvino engine on the command line, for people who write patterns"},
    {"Version", {"--version"}, 0, "tekvino-cli " TEKVINO_VERSION},
    {"UnknownOption", {"--verbose", "age", "5"}, 1, ""},
    {"UnknownOptionOfACommand", {"age", "--verbose", "5"}, 1, ""},
    {"DoubleDashEndsTheOptions", {"age", "--", "-5"}, 0, "   (minutę temu)"},
    {"DoubleDashBeforeADoubleDashWord", {"age", "--", "--5"}, 1, ""},
};

class CliCommandLineTest : public testing::TestWithParam<MannersCase> {};

TEST_P(CliCommandLineTest, AnswersLikeALinuxProgram) {
  ExpectManners(QStringLiteral(TEKVINO_CLI), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cli, CliCommandLineTest, testing::ValuesIn(kMannersCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both words after "--" are titles. The first contains PILNE and gets level 2; the second is
// printed with level 0 instead of being taken as an option.
TEST(CliDoubleDashTest, LetsATitleBeginWithDashes) {
  QTemporaryDir folder;
  const QString config = folder.filePath("config.ini");
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[alert2]\n0=PILNE\n");
  // Closing flushes the text, so the program reads the whole file.
  file.close();

  const ProcessResult result =
      RunCli({"classify", "--config", config, "--", "--- PILNE: pożar", "--show-excluded"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, (Lines{"2\t--- PILNE: pożar", "0\t--show-excluded"}));
}

}  // namespace
}  // namespace tekvino
