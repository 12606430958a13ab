// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TextOps.h"

#include <algorithm>

#include "engine/Win1250.h"

namespace tekvino {
namespace {

// Index of needle in text at or after from, npos when absent.
std::size_t FindFrom(std::string_view text, std::string_view needle, std::size_t from,
                     CaseSensitivity sensitivity) {
  // An empty needle is left to find as well, since the folded search below reads needle[0].
  if (sensitivity == CaseSensitivity::kSensitive || needle.empty()) {
    return text.find(needle, from);
  }
  // Without regard to case: one pass comparing folded bytes (find_first_of would call memchr
  // once per byte of text).
  const char first = LowerAscii(needle[0]);
  // The test of at against the size comes first, so the subtraction cannot wrap when from lies
  // beyond the end.
  for (std::size_t at = from; at < text.size() && text.size() - at >= needle.size(); ++at) {
    if (LowerAscii(text[at]) == first &&
        EqualIgnoringAsciiCase(needle.substr(1), text.substr(at + 1, needle.size() - 1))) {
      return at;
    }
  }
  return std::string_view::npos;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there, and Trim
// would eat Polish letters at the ends.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::optional<std::size_t> Find(std::string_view text, std::string_view needle,
                                CaseSensitivity sensitivity) {
  const std::size_t index = FindFrom(text, needle, 0, sensitivity);
  if (index == std::string_view::npos) {
    return std::nullopt;
  }
  return index;
}

std::optional<std::string_view> Between(std::string_view text, std::size_t from,
                                        std::optional<std::size_t> before) {
  // With "abcdef", 2 and 4 give "cd", 4 and 2 give an empty view, and a before of 6 gives nothing.
  // A from of 6 without a before is still allowed and gives an empty view.
  if (from > text.size() || (before && *before >= text.size())) {
    return std::nullopt;
  }
  const std::size_t end = before.value_or(text.size());
  return from < end ? text.substr(from, end - from) : std::string_view();
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to,
                       CaseSensitivity sensitivity) {
  // An empty needle would be found at the same place again and again, and the loop would never
  // end.
  if (from.empty()) {
    return std::string(text);
  }
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t found = FindFrom(text, from, 0, sensitivity); found != std::string_view::npos;
       found = FindFrom(text, from, done, sensitivity)) {
    result.append(text.substr(done, found - done));
    result.append(to);
    // The search goes on in the original text after the match, so replacing "aa" by "b" in "aaa"
    // gives "ba".
    done = found + from.size();
  }
  result.append(text.substr(done));
  return result;
}

void BlankControlCharacters(std::string& text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      c = ' ';
    } else if (!HasWin1250Character(c)) {
      c = '?';
    }
  }
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlankOrControl(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Meant to run once on a text: Ś goes from 0xA6 to 0x8C, which a second pass would take for a
// control and blank. Bytes from 0xA0 up that are not listed stay as they are.
std::string Latin2ToWin1250(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    switch (static_cast<unsigned char>(c)) {
      case 0xA1:  // Ą
        c = '\xA5';
        break;
      case 0xA6:  // Ś
        c = '\x8C';
        break;
      case 0xAC:  // Ź
        c = '\x8F';
        break;
      case 0xB1:  // ą
        c = '\xB9';
        break;
      case 0xB6:  // ś
        c = '\x9C';
        break;
      case 0xBC:  // ź
        c = '\x9F';
        break;
      default:
        // ISO-8859-2 holds only controls there.
        if (static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0) {
          c = ' ';
        }
        break;
    }
  }
  return result;
}

}  // namespace tekvino
