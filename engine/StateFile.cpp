// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StateFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "engine/NumberText.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

// Turns the alert lists and feed validators into text and back. WriteStateFile puts out the
// sections in a fixed order and passes each text field through AppendField. ReadStateFile checks
// the first line and the ending before it walks the body, handing each line that is not the next
// heading to a BodyReader along with the current section. The reader gathers everything in its own
// state, which Finish gives out only after the whole body has passed, so a fault leaves the caller
// with nothing half read.
constexpr std::string_view kFirstLinePrefix = "Tekvino state ";
constexpr std::string_view kFeeds = "[feeds]";
constexpr std::string_view kWaiting = "[waiting]";
constexpr std::string_view kReadLater = "[read later]";
constexpr std::string_view kSeen = "[seen]";
constexpr std::string_view kTitles = "[titles]";
constexpr std::string_view kEnd = "[end]";
constexpr char kEscape = '\\';
constexpr std::size_t kTimeLength = 19;  // "YYYY-MM-DD HH:MM:SS"

// True for bytes that stand the same in Windows-1250, in UTF-8 and in the escaped form. A field of
// such bytes alone needs no conversion in either direction.
bool IsPlain(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= 0x20 && code < 0x80 && byte != kEscape;
}

void AppendField(std::string& out, std::string_view win1250) {
  if (std::ranges::all_of(win1250, IsPlain)) {
    out += win1250;
    return;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(win1250.size() + 8);
  // A tab becomes \09 and a backslash \5C, so a field cannot hold a raw tab or line break that the
  // reader would take for the end of a field or line.
  for (const char byte : win1250) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x20 || byte == kEscape) {
      escaped += kEscape;
      escaped += kHex[code >> 4];
      escaped += kHex[code & 0x0F];
    } else {
      escaped += byte;
    }
  }
  // Conversion comes after escaping: the escapes are plain ASCII and pass through it unchanged.
  out += Win1250ToUtf8(escaped);
}

void AppendTime(std::string& out, DateTime value) {
  const DateTimeFields fields = DecodeDateTime(value);
  char text[32];
  // The zero padding keeps each part at the position where ReadTime looks for it, for years of up
  // to four digits.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", fields.year, fields.month,
                fields.day, fields.hour, fields.minute, fields.second);
  out += text;
}

void AppendAlert(std::string& out, const Alert& alert) {
  AppendTime(out, alert.published);
  out += '\t';
  // One character holds the level, so it must be below 10; ReadAlert takes back only 0 to 4 and 9.
  out += static_cast<char>('0' + alert.level);
  for (const std::string* field :
       {&alert.dateText, &alert.label, &alert.title, &alert.ageText, &alert.link}) {
    out += '\t';
    AppendField(out, *field);
  }
  out += '\n';
}

// Takes capitals only, as AppendField writes them; \5c is a broken escape.
std::optional<int> HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return std::nullopt;
}

// A field as the program holds it; empty when it is no UTF-8 or its escapes are broken.
struct FieldReading {
  std::string text;
  bool ok = true;
};

// Undoes AppendField in the opposite order: first from UTF-8 to Windows-1250, then the escapes.
// Resolving them first could put bytes above 0x7F into the text that are no UTF-8.
FieldReading ReadField(std::string_view utf8) {
  if (std::ranges::all_of(utf8, IsPlain)) return {std::string(utf8)};
  const Utf8Conversion converted = Utf8ToWin1250(utf8);
  if (!converted.valid) return {{}, false};
  std::string text;
  text.reserve(converted.text.size());
  const std::string& from = converted.text;
  for (std::size_t at = 0; at < from.size(); ++at) {
    // The writer puts control bytes out only as escapes, so a raw one, such as a tab inside a
    // read-later link, is a fault.
    if (static_cast<unsigned char>(from[at]) < 0x20) return {{}, false};
    if (from[at] != kEscape) {
      text += from[at];
      continue;
    }
    // An escape takes three bytes. In a text of 5 with the backslash at 3, 5 - 3 = 2 leaves room
    // for one digit only.
    if (from.size() - at < 3) return {{}, false};
    const std::optional<int> high = HexDigit(from[at + 1]);
    const std::optional<int> low = HexDigit(from[at + 2]);
    if (!high || !low) return {{}, false};
    // \5C gives 5 * 16 + 12 = 92, a backslash. It goes straight to the result and is not looked at
    // again as the start of an escape.
    text += static_cast<char>(*high * 16 + *low);
    at += 2;
  }
  return {std::move(text)};
}

std::optional<DateTime> ReadTime(std::string_view text) {
  // The length is tested first, which keeps the fixed positions after it within the text.
  if (text.size() != kTimeLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
      text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  // Start and length of year, month, day, hour, minute and second.
  constexpr std::array<std::pair<std::size_t, std::size_t>, 6> kParts = {
      {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}}};
  std::array<int, 6> values{};
  for (std::size_t part = 0; part < kParts.size(); ++part) {
    const std::optional<int> value = ParseDigitsAt(text, kParts[part].first, kParts[part].second);
    if (!value) return std::nullopt;
    values[part] = *value;
  }
  return EncodeDateTime({values[0], values[1], values[2], values[3], values[4], values[5]});
}

// The tab-separated fields of a line, exactly count of them.
std::optional<std::vector<std::string_view>> Split(std::string_view line, std::size_t count) {
  std::vector<std::string_view> fields;
  fields.reserve(count);
  while (true) {
    // Without a further tab the rest of the line is the last field. An empty line thus gives one
    // empty field, and a line ending in a tab gives an empty last one. The fields are views into
    // the caller's text and copy nothing.
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  if (fields.size() != count) return std::nullopt;
  return fields;
}

enum class Section { kFeeds, kWaiting, kReadLater, kSeen, kTitles };

// One line of the body after its section's heading.
class BodyReader {
 public:
  // The limit is fixed once, so all links are judged against the same moment. With now at noon on
  // the 20th, a link last met before noon on the 9th is left out.
  explicit BodyReader(DateTime now) : oldestKept_(now - SeenItems::kKeptUnmet) {}

  // Empty when the line is fine, else its fault.
  std::optional<StateFault> Read(Section section, std::string_view line) {
    switch (section) {
      case Section::kFeeds:
        return ReadFeed(line);
      case Section::kWaiting:
        return ReadAlert(line);
      case Section::kReadLater:
        return ReadLink(line);
      case Section::kSeen:
        return ReadSeen(line);
      case Section::kTitles:
        return ReadTitle(line);
    }
    return StateFault::kBadLine;
  }

  // Moves the results out, so it is called once, after the last line. The alerts wait in a plain
  // vector until then because InShowOrder takes them as one list, in file order.
  KeptState Finish() {
    state_.lists.waiting = AlertQueue::InShowOrder(std::move(waiting_));
    return std::move(state_);
  }

  SeenItems& Seen() { return state_.lists.seen; }

 private:
  // Reads each field of fields into the targets; kNotText at the first that is no text.
  std::optional<StateFault> Fields(const std::vector<std::string_view>& fields, std::size_t from,
                                   std::initializer_list<std::string*> targets) {
    // The index is not checked here: the callers have fixed the number of fields with Split.
    // ReadAlert starts at 2 and has 5 targets, which makes its 7 fields.
    std::size_t index = from;
    for (std::string* target : targets) {
      FieldReading field = ReadField(fields[index++]);
      if (!field.ok) return StateFault::kNotText;
      *target = std::move(field.text);
    }
    return std::nullopt;
  }

  std::optional<StateFault> ReadFeed(std::string_view line) {
    const auto fields = Split(line, 3);
    if (!fields) return StateFault::kBadLine;
    FeedValidators validators;
    if (const auto fault =
            Fields(*fields, 0, {&validators.address, &validators.etag, &validators.lastModified})) {
      return fault;
    }
    // Only the address is required; a feed may have an empty etag or lastModified.
    if (validators.address.empty()) return StateFault::kBadLine;
    state_.validators.push_back(std::move(validators));
    return std::nullopt;
  }

  std::optional<StateFault> ReadAlert(std::string_view line) {
    const auto fields = Split(line, 7);
    if (!fields) return StateFault::kBadLine;
    Alert alert;
    const std::optional<DateTime> published = ReadTime((*fields)[0]);
    const std::string_view level = (*fields)[1];
    // The size test guards level[0] and refuses an empty or longer field; the digits 5 to 8 are
    // refused as well.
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
    if (alert.DisplayText().empty()) return StateFault::kBadLine;
    waiting_.push_back(std::move(alert));
    return std::nullopt;
  }

  std::optional<StateFault> ReadLink(std::string_view line) {
    FieldReading link = ReadField(line);
    if (!link.ok) return StateFault::kNotText;
    if (link.text.empty()) return StateFault::kBadLine;
    // A link that stands twice in the file is no fault: Add keeps the first place.
    state_.lists.readLater.Add(std::move(link.text));
    return std::nullopt;
  }

  std::optional<StateFault> ReadSeen(std::string_view line) {
    // The shortest line has 19 characters of time, a tab and one byte of link, 21 in all. Anything
    // up to 20 is refused, which also keeps line[kTimeLength] in range.
    if (line.size() <= kTimeLength + 1 || line[kTimeLength] != '\t') return StateFault::kBadLine;
    const std::optional<DateTime> metAt = ReadTime(line.substr(0, kTimeLength));
    if (!metAt) return StateFault::kBadLine;
    const std::string_view written = line.substr(kTimeLength + 1);
    // Most links are plain ASCII: they go in as they stand, without a copy of their own.
    if (std::ranges::all_of(written, IsPlain)) {
      if (*metAt >= oldestKept_) state_.lists.seen.Add(written, *metAt);
      return std::nullopt;
    }
    const FieldReading link = ReadField(written);
    if (!link.ok) return StateFault::kNotText;
    // The age is looked at only after the link has been read, so a broken line is a fault even
    // when its link is too old to keep.
    if (*metAt >= oldestKept_) state_.lists.seen.Add(link.text, *metAt);
    return std::nullopt;
  }

  std::optional<StateFault> ReadTitle(std::string_view line) {
    const auto fields = Split(line, 2);
    if (!fields) return StateFault::kBadLine;
    std::string feedEntry;
    PreviewTitle title;
    if (const auto fault = Fields(*fields, 0, {&feedEntry, &title.title})) return fault;
    // A feed's titles stand together: its entry is read once, not once per title.
    const std::vector<PreviewTitle>& titles = state_.lists.lastTitles;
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

std::string WriteStateFile(const AlertLists& lists, const Alert* onBar,
                           const std::vector<FeedValidators>& validators) {
  std::string out;
  // Only a starting size, to save regrowth: 1000 seen links reserve 64 + 96000 bytes, and the text
  // may still grow past that.
  out.reserve(64 + lists.seen.Size() * 96);
  out += kFirstLinePrefix;
  out += std::to_string(kStateFileVersion);
  out += '\n';

  out += kFeeds;
  out += '\n';
  for (const FeedValidators& feed : validators) {
    AppendField(out, feed.address);
    out += '\t';
    AppendField(out, feed.etag);
    out += '\t';
    AppendField(out, feed.lastModified);
    out += '\n';
  }

  out += kWaiting;
  out += '\n';
  if (onBar != nullptr) AppendAlert(out, *onBar);
  const std::vector<Alert>& waiting = lists.waiting.Entries();
  // The queue is walked from its back, which puts the alerts into the file in the order they would
  // be shown.
  std::for_each(waiting.rbegin(), waiting.rend(),
                [&out](const Alert& alert) { AppendAlert(out, alert); });

  out += kReadLater;
  out += '\n';
  for (const std::string& link : lists.readLater.Links()) {
    AppendField(out, link);
    out += '\n';
  }

  out += kSeen;
  out += '\n';
  // The links are views into lists.seen, which nothing changes while they are in use here.
  std::vector<SeenItems::Link> seen = lists.seen.All();
  std::ranges::sort(seen, [](const SeenItems::Link& left, const SeenItems::Link& right) {
    // Links met at the same time are ordered by their text, so the section depends on what the
    // list holds and not on the order it was filled in.
    return std::tie(left.metAt, left.link) < std::tie(right.metAt, right.link);
  });
  for (const SeenItems::Link& entry : seen) {
    AppendTime(out, entry.metAt);
    out += '\t';
    AppendField(out, entry.link);
    out += '\n';
  }

  out += kTitles;
  out += '\n';
  for (const PreviewTitle& title : lists.lastTitles) {
    AppendField(out, title.feed.Text());
    out += '\t';
    AppendField(out, title.title);
    out += '\n';
  }

  out += kEnd;
  out += '\n';
  return out;
}

StateFileReading ReadStateFile(std::string_view text, DateTime now) {
  // Without a line break firstEnd is npos and the first line is the whole text. The test of the
  // ending then returns before npos gets into the arithmetic below.
  const std::size_t firstEnd = text.find('\n');
  const std::string_view firstLine = text.substr(0, firstEnd);
  if (!firstLine.starts_with(kFirstLinePrefix)) return Fault(StateFault::kNotStateFile, 1);
  const std::string_view version = firstLine.substr(kFirstLinePrefix.size());
  // Version 1 ends with the seen links.
  const bool withTitles = version == std::to_string(kStateFileVersion);
  if (!withTitles && version != "1") return Fault(StateFault::kUnknownVersion, 1);
  const std::string ending = "\n" + std::string(kEnd) + "\n";
  // Tested before the body is read, so a file that breaks off in the middle of a line is reported
  // as cut short and not as a bad line.
  if (!text.ends_with(ending)) return Fault(StateFault::kCutShort);

  constexpr std::array<std::pair<std::string_view, Section>, 5> kHeadings = {
      {{kFeeds, Section::kFeeds},
       {kWaiting, Section::kWaiting},
       {kReadLater, Section::kReadLater},
       {kSeen, Section::kSeen},
       {kTitles, Section::kTitles}}};
  // Version 1 has four headings to find. A "[titles]" line after its seen links is read as a seen
  // link and refused.
  const std::size_t headings = withTitles ? kHeadings.size() : kHeadings.size() - 1;
  BodyReader reader(now);
  // A rough count of the seen links spares the table most of its growing.
  reader.Seen().Reserve(static_cast<std::size_t>(std::ranges::count(text, '\n')), text.size());
  // The line break before "[end]" may be the first line's own: then no section is there.
  const std::size_t bodyEnd = text.size() - ending.size();
  // "Tekvino state 2" and "[end]" alone make 22 bytes with their line breaks. The ending takes 7,
  // so bodyEnd is 15, which is also firstEnd. The length computed below would then wrap around and
  // take "[end]" for the body.
  if (bodyEnd <= firstEnd) return Fault(StateFault::kCutShort);
  std::string_view body = text.substr(firstEnd + 1, bodyEnd - firstEnd - 1);
  std::size_t lineNumber = 1;
  std::size_t nextHeading = 0;
  std::optional<Section> section;
  while (true) {
    ++lineNumber;
    const std::size_t end = body.find('\n');
    const std::string_view line = body.substr(0, end);
    // A heading counts only when it is the next one due; any other goes to the current section as
    // an ordinary line. Two headings in a row make an empty section, which is fine.
    if (nextHeading < headings && line == kHeadings[nextHeading].first) {
      section = kHeadings[nextHeading++].second;
    } else if (!section) {
      return Fault(StateFault::kBadLine, lineNumber);
    } else if (const std::optional<StateFault> fault = reader.Read(*section, line)) {
      return Fault(*fault, lineNumber);
    }
    // The body's last line has no line break, as that belongs to the ending cut off above.
    if (end == std::string_view::npos) break;
    body.remove_prefix(end + 1);
  }
  // Headings are met in order, so this one count shows whether the file held them all.
  if (nextHeading != headings) return Fault(StateFault::kCutShort);
  return {reader.Finish(), std::nullopt, 0};
}

}  // namespace tekvino
