// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tekvino::cli {

// Each takes the words after the command's name and returns the exit code.
int RunDate(const std::vector<std::string>& words);
int RunDateFormat(const std::vector<std::string>& words);
int RunAge(const std::vector<std::string>& words);
int RunLabel(const std::vector<std::string>& words);
int RunClassify(const std::vector<std::string>& words);

}  // namespace tekvino::cli
