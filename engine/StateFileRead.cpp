// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StateFile.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/StateFileFields.h"
#include "engine/StateFileSections.h"

namespace tekvino {
namespace {

// One line of the body after its section's heading.
class BodyReader {
 public:
  // Seen links met before this moment are left out while reading, so an old file does not bring
  // them back.
  explicit BodyReader(DateTime now) : oldestKept_(now - SeenItems::kKeptUnmet) {}

  // Empty when the line is fine, else its fault.
  std::optional<StateFault> Read(StateSection section, std::string_view line) {
    switch (section) {
      case StateSection::kFeeds:
        return ReadFeed(line);
      case StateSection::kWaiting:
        return ReadAlert(line);
      case StateSection::kReadLater:
        return ReadLink(line);
      case StateSection::kSeen:
        return ReadSeen(line);
      case StateSection::kTitles:
        return ReadTitle(line);
    }
    return StateFault::kBadLine;
  }

  // Moves the gathered state out, so it is called once, after the last Read. The waiting alerts
  // are held in file order until here, because the queue is built from the whole list at once.
  KeptState Finish() {
    state_.lists.waiting = AlertQueue::InShowOrder(std::move(waiting_));
    return std::move(state_);
  }

  SeenItems& Seen() { return state_.lists.seen; }

 private:
  // Reads each field of fields into the targets; kNotText at the first that is no text.
  std::optional<StateFault> Fields(const std::vector<std::string_view>& fields, std::size_t from,
                                   std::initializer_list<std::string*> targets) {
    // The index is not checked against the size: the caller must first have split the line into at
    // least from plus the number of targets. ReadAlert, for one, starts at 2 with five targets and
    // so uses fields 2 to 6 of its seven.
    std::size_t index = from;
    for (std::string* target : targets) {
      FieldReading field = ReadField(fields[index++]);
      if (!field.ok) return StateFault::kNotText;
      *target = std::move(field.text);
    }
    return std::nullopt;
  }

  std::optional<StateFault> ReadFeed(std::string_view line) {
    const auto fields = SplitFields(line, 3);
    if (!fields) return StateFault::kBadLine;
    FeedValidators validators;
    if (const auto fault =
            Fields(*fields, 0, {&validators.address, &validators.etag, &validators.lastModified})) {
      return fault;
    }
    // The etag and the last-modified text may be empty, but validators without an address belong
    // to no feed.
    if (validators.address.empty()) return StateFault::kBadLine;
    state_.validators.push_back(std::move(validators));
    return std::nullopt;
  }

  std::optional<StateFault> ReadAlert(std::string_view line) {
    const auto fields = SplitFields(line, 7);
    if (!fields) return StateFault::kBadLine;
    Alert alert;
    const std::optional<DateTime> published = ReadTimeField((*fields)[0]);
    const std::string_view level = (*fields)[1];
    // The level must be a single character before level[0] is read, and only the digits listed
    // pass, so the subtraction below gives 0 to 4 or 9.
    if (!published || level.size() != 1 ||
        std::string_view("012349").find(level[0]) == std::string_view::npos) {
      return StateFault::kBadLine;
    }
    alert.published = *published;
    alert.level = static_cast<std::uint8_t>(level[0] - '0');
    if (const auto fault =
            Fields(*fields, 2,
                   {&alert.dateText, &alert.label, &alert.title, &alert.ageText, &alert.link})) {
      return fault;
    }
    // Checked only after the text fields are filled, since the display text comes from the alert
    // itself.
    if (alert.DisplayText().empty()) return StateFault::kBadLine;
    waiting_.push_back(std::move(alert));
    return std::nullopt;
  }

  std::optional<StateFault> ReadLink(std::string_view line) {
    FieldReading link = ReadField(line);
    if (!link.ok) return StateFault::kNotText;
    if (link.text.empty()) return StateFault::kBadLine;
    // The line is a single field, so a bare tab in it has already been refused by ReadField as a
    // control byte.
    state_.lists.readLater.Add(std::move(link.text));
    return std::nullopt;
  }

  std::optional<StateFault> ReadSeen(std::string_view line) {
    // The time has a fixed width, so the tab is looked for at index 19 and no vector of fields is
    // built for each link. A line of 20 characters has room for the time and the tab but for no
    // link, hence the "<=".
    if (line.size() <= kTimeFieldLength + 1 || line[kTimeFieldLength] != '\t') {
      return StateFault::kBadLine;
    }
    const std::optional<DateTime> metAt = ReadTimeField(line.substr(0, kTimeFieldLength));
    if (!metAt) return StateFault::kBadLine;
    const std::string_view written = line.substr(kTimeFieldLength + 1);
    // Most links are plain ASCII: they go in as they stand, without a copy of their own.
    if (std::ranges::all_of(written, IsPlainFieldByte)) {
      // An outdated link is dropped without a fault, but its line must still be well formed.
      if (*metAt >= oldestKept_) state_.lists.seen.Add(written, *metAt);
      return std::nullopt;
    }
    const FieldReading link = ReadField(written);
    if (!link.ok) return StateFault::kNotText;
    if (*metAt >= oldestKept_) state_.lists.seen.Add(link.text, *metAt);
    return std::nullopt;
  }

  std::optional<StateFault> ReadTitle(std::string_view line) {
    const auto fields = SplitFields(line, 2);
    if (!fields) return StateFault::kBadLine;
    std::string feedEntry;
    PreviewTitle title;
    if (const auto fault = Fields(*fields, 0, {&feedEntry, &title.title})) return fault;
    // A feed's titles stand together: its entry is read once, not once per title.
    const std::vector<PreviewTitle>& titles = state_.lists.lastTitles;
    // Only the last title is compared, so a feed whose titles were scattered would still read
    // correctly, just with its entry built again.
    title.feed = !titles.empty() && titles.back().feed.Text() == feedEntry ? titles.back().feed
                                                                           : FeedEntry(feedEntry);
    state_.lists.lastTitles.push_back(std::move(title));
    return std::nullopt;
  }

  const DateTime oldestKept_;
  KeptState state_;
  std::vector<Alert> waiting_;
};

StateFileReading Fault(StateFault fault, std::size_t line = 0) {
  StateFileReading reading;
  reading.fault = fault;
  reading.faultLine = line;
  return reading;
}

}  // namespace

// Checks the frame first (first line, version, ending) and only then walks the body line by line,
// switching sections at the headings and handing the other lines to the BodyReader. The first
// fault ends the reading.
StateFileReading ReadStateFile(std::string_view text, DateTime now) {
  const std::size_t firstEnd = text.find('\n');
  const std::string_view firstLine = text.substr(0, firstEnd);
  if (!firstLine.starts_with(kStateFirstLinePrefix)) return Fault(StateFault::kNotStateFile, 1);
  const std::string_view version = firstLine.substr(kStateFirstLinePrefix.size());
  // The version is compared as text, so "01" or a trailing blank makes it unknown.
  const bool withTitles = version == std::to_string(kStateFileVersion);
  if (!withTitles && version != "1") return Fault(StateFault::kUnknownVersion, 1);
  // The ending starts with a line break, so "[end]" must be a line of its own. A text without any
  // line break fails here too, which makes firstEnd a real index from this point on.
  const std::string ending = "\n" + std::string(kStateEnd) + "\n";
  if (!text.ends_with(ending)) return Fault(StateFault::kCutShort);

  // The titles are the last heading, so leaving one off the count is enough for version 1.
  const std::size_t headings = withTitles ? kStateHeadings.size() : kStateHeadings.size() - 1;
  BodyReader reader(now);
  // A rough count of the seen links spares the table most of its growing.
  reader.Seen().Reserve(static_cast<std::size_t>(std::ranges::count(text, '\n')), text.size());
  // The line break before "[end]" may be the first line's own: then no section is there.
  const std::size_t bodyEnd = text.size() - ending.size();
  // For "Tekvino state 1\n[end]\n" the text has 22 characters and the ending 7, so bodyEnd is 15,
  // the same as firstEnd. Without this check the length below would wrap around.
  if (bodyEnd <= firstEnd) return Fault(StateFault::kCutShort);
  std::string_view body = text.substr(firstEnd + 1, bodyEnd - firstEnd - 1);
  // Counts as an editor does: the first line is 1, and the loop adds one before each line, so the
  // body starts at 2.
  std::size_t lineNumber = 1;
  std::size_t nextHeading = 0;
  std::optional<StateSection> section;
  while (true) {
    ++lineNumber;
    const std::size_t end = body.find('\n');
    const std::string_view line = body.substr(0, end);
    // A heading counts only when its turn comes. One that is repeated or out of order is passed to
    // the current section as data, so "[seen]" right after "[feeds]" is split as a feed line and
    // fails for want of two tabs.
    if (nextHeading < headings && line == kStateHeadings[nextHeading].first) {
      section = kStateHeadings[nextHeading++].second;
    } else if (!section) {
      return Fault(StateFault::kBadLine, lineNumber);
    } else if (const std::optional<StateFault> fault = reader.Read(*section, line)) {
      return Fault(*fault, lineNumber);
    }
    if (end == std::string_view::npos) break;
    body.remove_prefix(end + 1);
  }
  // Every heading must have been met, even for a section with no lines in it.
  if (nextHeading != headings) return Fault(StateFault::kCutShort);
  return {reader.Finish(), std::nullopt, 0};
}

}  // namespace tekvino
