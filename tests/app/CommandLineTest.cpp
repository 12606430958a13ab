// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/CliRun.h"

namespace tekvino {
namespace {

// Both programs' manners: --help and --version print and end with 0, an unknown option is a
// usage error on stderr that ends with 1.
struct MannersCase {
  const char* name;
  const char* executable;
  QStringList arguments;
  int exitCode;
  std::string firstLine;  // of stdout; empty: stdout stays empty and stderr explains
};

void PrintTo(const MannersCase& test, std::ostream* out) { *out << test.name; }

const MannersCase kMannersCases[] = {
    {"ProgramHelp", TEKVINO_PROGRAM, {"--help"}, 0, "Użycie: tekvino [--help] [--version]"},
    {"ProgramVersion", TEKVINO_PROGRAM, {"--version"}, 0, "tekvino " TEKVINO_VERSION},
    {"ProgramUnknownOption", TEKVINO_PROGRAM, {"--cichy"}, 1, ""},
    {"ProgramWord", TEKVINO_PROGRAM, {"config.ini"}, 1, ""},
    {"ProgramHelpWithMore", TEKVINO_PROGRAM, {"--help", "--cichy"}, 1, ""},
    {"CliHelp",
     TEKVINO_CLI,
     {"--help"},
     0,
     "tekvino-cli: the Tekvino engine on the command line, for people who write patterns"},
    {"CliVersion", TEKVINO_CLI, {"--version"}, 0, "tekvino-cli " TEKVINO_VERSION},
    {"CliUnknownOption", TEKVINO_CLI, {"--verbose", "age", "5"}, 1, ""},
    {"CliUnknownOptionOfACommand", TEKVINO_CLI, {"age", "--verbose", "5"}, 1, ""},
    {"CliDoubleDashEndsTheOptions", TEKVINO_CLI, {"age", "--", "-5"}, 0, "   (minutę temu)"},
    {"CliDoubleDashBeforeADoubleDashWord", TEKVINO_CLI, {"age", "--", "--5"}, 1, ""},
};

class CommandLineTest : public testing::TestWithParam<MannersCase> {};

TEST_P(CommandLineTest, AnswersLikeALinuxProgram) {
  const MannersCase& test = GetParam();
  const CliResult result = RunExecutable(QString::fromUtf8(test.executable), test.arguments);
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

INSTANTIATE_TEST_SUITE_P(Programs, CommandLineTest, testing::ValuesIn(kMannersCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliDoubleDashTest, LetsATitleBeginWithDashes) {
  QTemporaryDir folder;
  const QString config = folder.filePath("config.ini");
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[alert2]\n0=PILNE\n");
  file.close();

  const CliResult result =
      RunCli({"classify", "--config", config, "--", "--- PILNE: pożar", "--show-excluded"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, (Lines{"2\t--- PILNE: pożar", "0\t--show-excluded"}));
}

}  // namespace
}  // namespace tekvino
