// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "tests/support/CommandLineManners.h"

namespace tekvino {
namespace {

// The last row expects the same as an unknown option alone: --help does not win over what follows
// it.
const MannersCase kMannersCases[] = {
    {"Help", {"--help"}, 0, "Użycie: tekvino [--help] [--version]"},
    {"Version", {"--version"}, 0, "tekvino " TEKVINO_VERSION},
    {"UnknownOption", {"--cichy"}, 1, ""},
    {"Word", {"config.ini"}, 1, ""},
    {"HelpWithMore", {"--help", "--cichy"}, 1, ""},
};

class CommandLineTest : public testing::TestWithParam<MannersCase> {};

TEST_P(CommandLineTest, AnswersLikeALinuxProgram) {
  ExpectManners(QStringLiteral(TEKVINO_PROGRAM), GetParam());
}

// GoogleTest puts `name` into the test's own name, as in
// Program/CommandLineTest.AnswersLikeALinuxProgram/Help, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Program, CommandLineTest, testing::ValuesIn(kMannersCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
