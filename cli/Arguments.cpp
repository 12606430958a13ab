// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"

#include <charconv>

namespace tekvino::cli {

// Sorts a command's words into flags, options with values and positional words, and reads single
// words as numbers. ParseArguments walks the words once from left to right and tests each "--"
// word against the sets its caller passes, so each command decides which options it knows. Option
// then finds a value by the full spelling, dashes included, because the word itself is the map's
// key.
std::optional<std::string> Arguments::Option(const std::string& name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

// from_chars skips no blanks and takes no leading plus, so " 5" and "+5" are empty. "12x" stops
// before its end and "99999999999" is out of range, so both are empty too.
std::optional<std::int32_t> WholeNumber(const std::string& word) {
  std::int32_t number = 0;
  const char* const end = word.data() + word.size();
  const auto [stop, status] = std::from_chars(word.data(), end, number);
  if (status != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<Arguments> ParseArguments(const std::vector<std::string>& words,
                                        const std::set<std::string>& knownFlags,
                                        const std::set<std::string>& knownOptions,
                                        std::string& error) {
  Arguments arguments;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      arguments.positional.insert(arguments.positional.end(), words.begin() + i + 1, words.end());
      break;
    }
    // Only two dashes mark an option: "-5" and a lone "-" are positional, so a negative number
    // needs no "--" before it.
    if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
      arguments.positional.push_back(word);
    } else if (knownFlags.contains(word)) {
      arguments.flags.insert(word);
    } else if (knownOptions.contains(word)) {
      if (i + 1 == words.size()) {
        error = word + " needs a value";
        return std::nullopt;
      }
      // The next word is the value whatever it looks like: "--config --now" names a file "--now".
      // A repeated option keeps its last value.
      arguments.options[word] = words[++i];
    } else {
      error = "unknown option " + word;
      return std::nullopt;
    }
  }
  return arguments;
}

}  // namespace tekvino::cli
