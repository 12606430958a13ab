// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/FeedEntry.h"

namespace tekvino {

// What importing a feed list did to the editor's list, and what to tell about it.
struct OpmlImport {
  std::vector<FeedEntry> entries;  // the list as it now stands; unchanged on any problem
  bool changed = false;
  QString message;  // for the user, always
};

// The feeds of the OPML file at path added to entries: those already in the list are
// skipped, each new one comes with every level wanted (or the levels our own export kept).
// A file that cannot be read, is too large, is no OPML or is not well-formed changes nothing.
OpmlImport ImportOpmlFile(const QString& path, std::vector<FeedEntry> entries);

// The entries written to path as OPML, atomically. Why it failed, for the user; empty when
// the file was written.
std::optional<QString> ExportOpmlFile(const QString& path, const std::vector<FeedEntry>& entries);

}  // namespace tekvino
