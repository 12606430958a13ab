// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/FeedEntry.h"
#include "engine/feed/XmlWalker.h"

namespace tekvino {

// The namespace of our own outline attribute "unwantedLevels": the digits of the levels not
// wanted from the feed, as they stand before an address in [adres].
inline constexpr std::string_view kOpmlLevelsNamespace = "urn:x-tekvino:opml";

// No feed list exchanged between readers comes near this; a file beyond it is refused unread.
inline constexpr std::size_t kLargestOpmlFile = 8 * 1024 * 1024;

// One feed of a feed list, in Windows-1250.
struct OpmlFeed {
  std::string address;
  std::string label;           // its text, else its title; may be empty
  std::string unwantedLevels;  // digits 0 to 4, from our attribute; empty: every level wanted
};

struct OpmlReading {
  enum class Problem {
    kNone,
    kTooLarge,          // more than kLargestOpmlFile bytes
    kNotOpml,           // no <opml> root element
    kDeclaresEntities,  // entities are never expanded: what they stand for cannot be read
    kNotWellFormed,     // `fault` says where and why
  };
  Problem problem = Problem::kNone;
  XmlFault fault;
  std::vector<OpmlFeed> feeds;  // in document order; none when there is a problem
  // Outlines whose xmlUrl is no http or https address, which the program cannot fetch.
  std::vector<std::string> notWebAddresses;
};

// The feeds of an OPML 1.0 or 2.0 file: every <outline> with an xmlUrl, at any depth, folders
// flattened, in document order. The file may be UTF-8 (with or without a byte-order mark),
// UTF-16, UTF-32 or Windows-1250. It is read through the feed reader's XML walker: nothing is
// fetched, no entity is expanded, time grows linearly with its length. A file with any fault
// gives no feeds, so that a list is never half imported. An address's scheme comes in lower
// case ("HTTP://" becomes "http://").
OpmlReading ReadOpml(std::string_view bytes);

// The file at path read as above; a file over kLargestOpmlFile is refused unread. `error` says
// why the file could not be read at all (see ReadWholeFile); there are then no feeds.
OpmlReading ReadOpmlFile(const std::filesystem::path& path, std::error_code& error);

// The [adres] entry of each feed: its unwanted levels' digits before its address, as the feed
// editor writes them.
std::vector<FeedEntry> OpmlEntries(const std::vector<OpmlFeed>& feeds);

}  // namespace tekvino
