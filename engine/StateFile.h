// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Alert.h"
#include "engine/AlertLists.h"
#include "engine/DateTime.h"

namespace tekvino {

// What a feed's server gave to ask next time only whether the document changed.
struct FeedValidators {
  std::string address;
  std::string etag;
  std::string lastModified;

  bool operator==(const FeedValidators&) const = default;
};

// What one run of the program hands to the next.
struct KeptState {
  AlertLists lists;
  std::vector<FeedValidators> validators;
};

// The first line of the file names its version; a reader meets one it does not know as a
// fault instead of guessing at it.
inline constexpr int kStateFileVersion = 2;

// The state file's text, UTF-8 and line by line, for a person to read:
//
//   Tekvino state 2
//   [feeds]        address, ETag, Last-Modified
//   [waiting]      publication time, level, date text, label, title, age text, link
//   [read later]   link
//   [seen]         time last met, link
//   [titles]       feed entry, title
//   [end]
//
// Fields are separated by tabs; a byte below the blank or a backslash in a field is written as
// a backslash and two hexadecimal digits. Times read "YYYY-MM-DD HH:MM:SS", local time. The
// waiting alerts stand in the order the bar would show them, onBar (the alert on show that
// the user has not acted on yet, when there is one) first. Seen links stand oldest met first.
// A file of version 1, which had no titles, still reads.
std::string WriteStateFile(const AlertLists& lists, const Alert* onBar,
                           const std::vector<FeedValidators>& validators);

enum class StateFault {
  kNotStateFile,    // the first line is not this file's
  kUnknownVersion,  // a version this program does not know
  kCutShort,        // the file ends before its last line, or a section is missing
  kNotText,         // a field is no UTF-8 text, or holds a control byte or a broken escape
  kBadLine,         // a line that no section holds in that form
};

struct StateFileReading {
  KeptState state;  // empty when there is a fault
  std::optional<StateFault> fault;
  std::size_t faultLine = 0;  // 1-based, for the faults of one line
};

// Reads WriteStateFile's text. Links not met within SeenItems::kKeptUnmet before now are left
// out. A line in another form than WriteStateFile writes, or a section missing or out of its
// place, is a fault, and nothing of the file is taken.
StateFileReading ReadStateFile(std::string_view text, DateTime now);

}  // namespace tekvino
