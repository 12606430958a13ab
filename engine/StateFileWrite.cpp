// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StateFile.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "engine/StateFileFields.h"
#include "engine/StateFileSections.h"

namespace tekvino {
namespace {

// Builds the whole text of the state file in memory: the first line, five sections and "[end]".
// The sections must follow the order of kStateHeadings, and each heading is written even when
// nothing stands under it, because ReadStateFile accepts a heading only in its turn and refuses a
// file that lacks one. Text values go through AppendField, so the tabs and line breaks added here
// are the only bare ones.
void AppendHeading(std::string& out, StateSection section) {
  out += HeadingOf(section);
  out += '\n';
}

void AppendAlert(std::string& out, const Alert& alert) {
  AppendTimeField(out, alert.published);
  out += '\t';
  // One digit is all the line has room for, so the level must lie within 0 to 9.
  out += static_cast<char>('0' + alert.level);
  for (const std::string* field :
       {&alert.dateText, &alert.label, &alert.title, &alert.ageText, &alert.link}) {
    out += '\t';
    AppendField(out, *field);
  }
  out += '\n';
}

}  // namespace

std::string WriteStateFile(const AlertLists& lists, const Alert* onBar,
                           const std::vector<FeedValidators>& validators) {
  std::string out;
  out.reserve(64 + lists.seen.Size() * 96);
  out += kStateFirstLinePrefix;
  out += std::to_string(kStateFileVersion);
  out += '\n';

  AppendHeading(out, StateSection::kFeeds);
  for (const FeedValidators& feed : validators) {
    AppendField(out, feed.address);
    out += '\t';
    AppendField(out, feed.etag);
    out += '\t';
    AppendField(out, feed.lastModified);
    out += '\n';
  }

  AppendHeading(out, StateSection::kWaiting);
  // The alert on the bar goes first, so reading the file back makes it the first of the waiting
  // ones; null means that there is none.
  if (onBar != nullptr) AppendAlert(out, *onBar);
  const std::vector<Alert>& waiting = lists.waiting.Entries();
  // Written from back to front, because the reader takes the lines in the order in which the
  // alerts are to be shown.
  std::for_each(waiting.rbegin(), waiting.rend(),
                [&out](const Alert& alert) { AppendAlert(out, alert); });

  AppendHeading(out, StateSection::kReadLater);
  for (const std::string& link : lists.readLater.Links()) {
    AppendField(out, link);
    out += '\n';
  }

  AppendHeading(out, StateSection::kSeen);
  std::vector<SeenItems::Link> seen = lists.seen.All();
  // Sorting by time and then by link makes the text depend on the links alone, not on the order in
  // which All returns them.
  std::ranges::sort(seen, [](const SeenItems::Link& left, const SeenItems::Link& right) {
    return std::tie(left.metAt, left.link) < std::tie(right.metAt, right.link);
  });
  for (const SeenItems::Link& entry : seen) {
    AppendTimeField(out, entry.metAt);
    out += '\t';
    AppendField(out, entry.link);
    out += '\n';
  }

  AppendHeading(out, StateSection::kTitles);
  for (const PreviewTitle& title : lists.lastTitles) {
    AppendField(out, title.feed.Text());
    out += '\t';
    AppendField(out, title.title);
    out += '\n';
  }

  out += kStateEnd;
  out += '\n';
  return out;
}

}  // namespace tekvino
