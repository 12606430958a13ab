// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tekvino::cli {

// A command's arguments: flags ("--one-hour"), options with a value ("--config FILE") and
// the positional rest, in any order.
struct Arguments {
  std::vector<std::string> positional;
  std::set<std::string> flags;
  std::map<std::string, std::string> options;

  bool Has(const std::string& flag) const { return flags.contains(flag); }
  std::optional<std::string> Option(const std::string& name) const;
};

// A decimal whole number that is the whole word and fits 32 bits; empty otherwise.
std::optional<std::int32_t> WholeNumber(const std::string& word);

// Empty with error set when an unknown "--" word or an option without its value turns up.
// Every word after a lone "--" is positional, so that a title or a format may begin with "-".
std::optional<Arguments> ParseArguments(const std::vector<std::string>& words,
                                        const std::set<std::string>& knownFlags,
                                        const std::set<std::string>& knownOptions,
                                        std::string& error);

}  // namespace tekvino::cli
