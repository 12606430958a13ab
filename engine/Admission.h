// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "engine/AlertQueue.h"
#include "engine/Classifier.h"
#include "engine/Clock.h"
#include "engine/DateParser.h"
#include "engine/FeedEntry.h"
#include "engine/FeedItem.h"
#include "engine/SeenItems.h"
#include "engine/Settings.h"

namespace tekvino {

// What one update cycle judges its items with.
struct AdmissionContext {
  Classifier& classifier;
  SeenItems& seen;
  AlertQueue& queue;
  const Settings& settings;
  const Clock& clock;
  LocaleNames& names;
  int barWidth;  // pixels; long titles are shortened when the text would not fit
  char timeSeparator;
};

struct Admission {
  enum class Outcome { kSeen, kLevelNotWanted, kTooOld, kAlreadyWaiting, kQueued };
  Outcome outcome;
  // The date text when no layout recognised it; the item then counts as published now and
  // the caller tells the user.
  std::optional<std::string> unrecognisedDate;
};

// Decides whether an item of the feed becomes an alert and, if so, records it as seen and
// queues it, unless its link already waits or stands on the bar. An item already seen counts
// as met again now. Items dropped for their level or age are not recorded: the next cycle
// looks at them again.
// Throws PatternError when a pattern it reaches is empty or invalid.
Admission AdmitItem(const FeedItem& item, const FeedEntry& feed, AdmissionContext& context);

}  // namespace tekvino
