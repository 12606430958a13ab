// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Admission.h"

#include <algorithm>
#include <cstdint>

#include "engine/AgeText.h"
#include "engine/DateTime.h"
#include "engine/ZoneOffset.h"

namespace tekvino {

namespace {

// Takes one feed item through its checks in order: seen before, level, age, then the queue. A
// failed check returns at once with its outcome, so titles are classified only for unseen links
// and dates parsed only for wanted levels. One reading of the clock serves every step, and the
// context carries the seen items and the queue that the steps change.
constexpr std::int64_t kCharacterWidth = 11;  // pixels the bar allows per character
constexpr std::int64_t kBarFurniture = 340;   // pixels of the bar that the text cannot use
constexpr std::size_t kLongestTitle = 85;
constexpr std::size_t kShortenedTitle = 80;

// Cuts only when the whole text is too wide and the title is over 85 bytes. A bar of 1340 pixels
// has room for 1000, so 91 characters (1001) are too many; an 86-byte title then becomes 80 and
// three dots, still shorter than before.
std::string ShortenedTitle(const std::string& title, std::size_t displayLength, int barWidth) {
  const auto needed = static_cast<std::int64_t>(displayLength) * kCharacterWidth;
  if (needed > barWidth - kBarFurniture && title.size() > kLongestTitle) {
    return title.substr(0, kShortenedTitle) + "...";
  }
  return title;
}

}  // namespace

Admission AdmitItem(const FeedItem& item, const FeedEntry& feed, AdmissionContext& context) {
  Admission admission{Admission::Outcome::kSeen, std::nullopt};
  const DateTime now = context.clock.Now();
  if (context.seen.MeetAgain(item.link, now)) return admission;

  const std::uint8_t level = context.classifier.Classify(item.title, context.settings.showExcluded);
  if (feed.Unwanted(level)) {
    admission.outcome = Admission::Outcome::kLevelNotWanted;
    return admission;
  }

  // An item without a date is taken as published now; there is nothing to tell about that.
  std::optional<DateTime> published = now;
  if (!item.pubDateText.empty()) {
    const std::string dateText = BlankTimeDesignators(item.pubDateText);
    published = ParsePubDate(dateText, false, context.names, DecodeDateTime(now).year);
    if (published && item.utcOffset) {
      published = ToLocalTime(*published, *item.utcOffset);
    } else if (!published) {
      published = now;
      admission.unrecognisedDate = item.writtenDate;
    }
  }

  const std::int64_t age = ElapsedMinutes(*published, now);
  // Whole hours count: with a limit of 2, 119 minutes pass and 120 are too old. The age has no
  // sign, so a date that far ahead is dropped too.
  if (age / 60 >= context.settings.maxAgeHours) {
    admission.outcome = Admission::Outcome::kTooOld;
    return admission;
  }

  // Recorded before the insertion, so an item the queue refuses still counts as seen.
  context.seen.Add(item.link, now);
  const std::string& label = feed.Label();
  // Young enough means at most 255 hours: the minutes fit easily.
  std::string ageText = AgeText(static_cast<std::int32_t>(age));
  std::string title = ShortenedTitle(item.title, label.size() + item.title.size() + ageText.size(),
                                     context.barWidth);
  const bool queued =
      context.queue.Insert(Alert{*published, FormatAlertDate(*published, context.timeSeparator),
                                 label, std::move(title), std::move(ageText), level, item.link},
                           QueueOrderOf(context.settings));
  admission.outcome = queued ? Admission::Outcome::kQueued : Admission::Outcome::kAlreadyWaiting;
  return admission;
}

}  // namespace tekvino
