// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/IniFile.h"

#include <algorithm>

#include "engine/AtomicWrite.h"
#include "engine/NumberText.h"
#include "engine/TextOps.h"
#include "engine/WholeFileRead.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsQuote(char c) { return c == '"' || c == '\''; }

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
    value.remove_prefix(1);
    value.remove_suffix(1);
  }
  return value;
}

// The value as it must stand in the file to read back as given.
std::string Writable(std::string_view value) {
  std::string text(value);
  // Breaks go before the check below: one left in would split the line, and a trailing one becomes
  // a trailing blank, which then earns the value its quotes.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  // Only a value that reading would change gets quotes. Since Unquote strips a single pair, 'a'
  // with its own quotes is stored as "'a'" and reads back as 'a'.
  if (Trim(text) != text || Unquote(text) != text) {
    return '"' + text + '"';
  }
  return text;
}

// The number a key name spells as std::to_string writes it ("7", not "07" or "+7"), as the
// lookup by that text would find it.
std::optional<std::size_t> KeyNumber(std::string_view name) {
  const std::optional<std::int32_t> number = ParseInteger(name);
  // Writing the number back and comparing refuses other spellings: "07" parses to 7, but "7" is
  // not "07". "-0" fails the same way.
  if (!number || *number < 0 || std::to_string(*number) != name) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(*number);
}

}  // namespace

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile ini;
  // The mark goes whatever follows it (an editor may have put it before Windows-1250 text),
  // and comes back on saving, as every other byte the program did not change.
  if (bytes.starts_with(kByteOrderMark)) {
    ini.byteOrderMark_ = true;
    bytes.remove_prefix(kByteOrderMark.size());
  }
  // ASCII reads the same either way; taking it as UTF-8 means a Polish letter written into it
  // later comes out the way Linux editors expect.
  ini.encoding_ = IsValidUtf8(bytes) ? IniEncoding::kUtf8 : IniEncoding::kWin1250;

  // CR, LF and CRLF each end a line, in any mix, as text editors take them.
  ini.lines_.reserve(
      static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(),
                                             [](char c) { return c == '\n' || c == '\r'; })) +
      1);
  bool styleKnown = false;
  while (!bytes.empty()) {
    // At the last line without an ending this is npos; substr then takes the whole rest, and the
    // branch below empties bytes to end the loop.
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view text = bytes.substr(0, end);
    std::string ending;
    if (end == std::string_view::npos) {
      bytes = {};
    } else {
      // CR with LF behind it is taken as one ending of two bytes. Taken singly, "a\r\nb" would
      // gain an empty line between a and b.
      const bool crLf = bytes.substr(end).starts_with("\r\n");
      ending = bytes.substr(end, crLf ? 2 : 1);
      bytes.remove_prefix(end + ending.size());
      // Only the first ending met sets the style for added lines; a file without one keeps the
      // default "\n".
      if (!styleKnown) {
        ini.newLine_ = ending;
        styleKnown = true;
      }
    }
    ini.lines_.push_back(MakeLine(std::string(text), std::move(ending), ini.encoding_));
  }
  return ini;
}

LoadedIni IniFile::Load(const std::filesystem::path& path) {
  std::string bytes;
  const std::error_code reason = ReadWholeFile(path, bytes);
  // Tested ahead of the general failure, because a missing file is reported without an error while
  // any other reason is handed to the caller.
  if (reason == std::errc::no_such_file_or_directory) {
    return {};
  }
  if (reason) {
    return {.ini = IniFile(), .error = IniLoadError{.file = path, .reason = reason}};
  }
  return {.ini = Parse(bytes), .error = std::nullopt};
}

// Classifies one line and folds its name once, so that lookups can compare plain bytes. Both Parse
// and the writing methods build lines here, which keeps an added line findable by the same rules
// as a loaded one.
IniFile::Line IniFile::MakeLine(std::string text, std::string ending, IniEncoding encoding) {
  Line line;
  line.text = std::move(text);
  line.ending = std::move(ending);
  const std::string_view content = Trim(line.text);
  std::string_view name;
  if (content.starts_with('[')) {
    line.kind = LineKind::kSection;
    // A header without "]" still counts: find gives npos, the count stays huge and substr stops at
    // the end, so "[abc" is named abc. Anything behind the "]" is ignored.
    name = content.substr(1, content.find(']') - 1);
  } else if (!content.starts_with(';') && content.find('=') != std::string_view::npos) {
    line.kind = LineKind::kKey;
    // Counted in the untrimmed text, as ReadValue and SetValue index that. The first "=" divides
    // the line, so "a=b=c" is the key a with the value "b=c".
    line.valueStart = line.text.find('=') + 1;
    name = std::string_view(line.text).substr(0, line.valueStart - 1);
  } else {
    return line;
  }
  name = Trim(name);
  line.name = LowerWin1250(encoding == IniEncoding::kUtf8 ? Utf8ToWin1250(name).text : name);
  return line;
}

std::string IniFile::Decode(std::string_view fileText) const {
  return encoding_ == IniEncoding::kUtf8 ? Utf8ToWin1250(fileText).text : std::string(fileText);
}

std::string IniFile::Encode(std::string_view win1250) const {
  return encoding_ == IniEncoding::kUtf8 ? Win1250ToUtf8(win1250) : std::string(win1250);
}

// Builds the lookup tables on first use and keeps them until index_ is reset. They hold positions
// in lines_, so whatever inserts, removes or reorders lines must reset index_, or lookups land on
// the wrong line. Though const, this call may write index_.
const IniFile::LineIndex& IniFile::Index() const {
  if (index_) {
    return *index_;
  }
  LineIndex& index = index_.emplace();
  index.keys.reserve(lines_.size());
  const std::string* section = nullptr;  // while in the first copy of a section
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == LineKind::kSection) {
      // A repeated header is not inserted and sets section to null, so its keys are passed over
      // until the next new section. With [A] x=1 [a] y=2, only x is found.
      section = index.sections.try_emplace(line.name, i).second ? &line.name : nullptr;
    } else if (line.kind == LineKind::kKey && section != nullptr) {
      // Keys above the first header have no section and are not filed. try_emplace leaves an
      // earlier entry alone, which makes the first of two equal keys count.
      index.keys.try_emplace(*section + '\n' + line.name, i);
    }
  }
  return index;
}

std::optional<std::size_t> IniFile::FindSection(std::string_view section) const {
  const LineIndex& index = Index();
  const auto found = index.sections.find(LowerWin1250(Trim(section)));
  if (found == index.sections.end()) {
    return std::nullopt;
  }
  return found->second;
}

// Gives the position just past the section: the next header of any name, or lines_.size() for the
// last section. Comments and blank lines before that header belong to the section.
std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::size_t end = header + 1;
  while (end < lines_.size() && lines_[end].kind != LineKind::kSection) {
    ++end;
  }
  return end;
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
  const LineIndex& index = Index();
  // Must be put together exactly as Index files it. The separator keeps section "ab" with key "c"
  // apart from section "a" with key "bc".
  const auto found = index.keys.find(LowerWin1250(Trim(section)) + '\n' + LowerWin1250(Trim(key)));
  if (found == index.keys.end()) {
    return std::nullopt;
  }
  return found->second;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
  const std::optional<std::size_t> index = FindKey(section, key);
  if (!index) {
    return std::nullopt;
  }
  return ReadValue(lines_[*index]);
}

std::string IniFile::ReadValue(const Line& line) const {
  // Decoding comes before the cut, so the limit counts Windows-1250 characters and cannot split a
  // UTF-8 sequence.
  std::string value = Decode(Unquote(Trim(std::string_view(line.text).substr(line.valueStart))));
  if (value.size() > kMaxValueLength) {
    value.resize(kMaxValueLength);
  }
  return value;
}

std::vector<std::optional<std::string>> IniFile::NumberedValues(std::string_view section,
                                                                std::size_t count) const {
  std::vector<std::optional<std::string>> values(count);
  const std::optional<std::size_t> header = FindSection(section);
  if (!header) {
    return values;
  }
  for (std::size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i) {
    const Line& line = lines_[i];
    if (line.kind != LineKind::kKey) {
      continue;
    }
    const std::optional<std::size_t> number = KeyNumber(line.name);
    // The count test keeps the index inside the vector, and the emptiness test lets the first of
    // two equal keys win, as FindKey does.
    if (number && *number < count && !values[*number]) {
      values[*number] = ReadValue(line);
    }
  }
  return values;
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  return FindKey(section, key).has_value();
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  if (const std::optional<std::size_t> index = FindKey(section, key)) {
    if (Value(section, key) == value) {
      return;  // the line stays exactly as the user wrote it
    }
    Line& line = lines_[*index];
    // Blanks behind "=" are kept and the rest of the line is replaced: in "k = old" valueStart is
    // 3, the value begins at 4, and the result is "k = new". The name and the line's position do
    // not change, so index_ stays valid here.
    const std::size_t blanks = line.text.find_first_not_of(" \t", line.valueStart);
    line.text.replace(blanks == std::string::npos ? line.text.size() : blanks, std::string::npos,
                      Encode(Writable(value)));
    return;
  }

  const std::string keyLine = Encode(key) + "=" + Encode(Writable(value));
  const std::optional<std::size_t> header = FindSection(section);
  if (!header) {
    // Sets the new section off with one blank line, unless the file is empty or already ends in a
    // blank line.
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) {
      AppendLine("");
    }
    AppendLine("[" + Encode(section) + "]");
    AppendLine(keyLine);
    return;
  }

  // Starting at the header puts the first key of an empty section right below it. Otherwise the
  // new key follows the last one, ahead of any comments or blank lines that close the section.
  std::size_t after = *header;
  for (std::size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i) {
    if (lines_[i].kind == LineKind::kKey) {
      after = i;
    }
  }
  // A last line without an ending would run together with the key inserted behind it.
  if (lines_[after].ending.empty()) {
    lines_[after].ending = newLine_;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1,
                MakeLine(keyLine, newLine_, encoding_));
  index_.reset();
}

void IniFile::EraseKeys(std::string_view section) {
  const std::string folded = LowerWin1250(Trim(section));
  std::vector<Line> kept;
  bool inSection = false;
  bool firstSeen = false;
  bool erasingCopy = false;
  for (Line& line : lines_) {
    if (line.kind == LineKind::kSection) {
      inSection = line.name == folded;
      // Read before firstSeen is updated, so the first header is not taken for a copy of itself.
      erasingCopy = inSection && firstSeen;
      firstSeen = firstSeen || inSection;
    }
    // In the first copy only keys go; in later copies the header, comments and blank lines go too,
    // up to the next header with another name.
    if (erasingCopy || (inSection && line.kind == LineKind::kKey)) {
      continue;
    }
    kept.push_back(std::move(line));
  }
  lines_ = std::move(kept);
  index_.reset();
}

void IniFile::AppendLine(std::string text) {
  // The former last line may lack an ending; without one, the new text would become part of it.
  if (!lines_.empty() && lines_.back().ending.empty()) {
    lines_.back().ending = newLine_;
  }
  lines_.push_back(MakeLine(std::move(text), newLine_, encoding_));
  index_.reset();
}

// Joins the stored pieces with no reformatting, so a file that was parsed and not changed gives
// back the same bytes, its mark included.
std::string IniFile::Bytes() const {
  std::string bytes(byteOrderMark_ ? kByteOrderMark : std::string_view());
  for (const Line& line : lines_) {
    bytes += line.text;
    bytes += line.ending;
  }
  return bytes;
}

std::optional<IniSaveError> IniFile::Save(const std::filesystem::path& path) const {
  if (const std::error_code reason = WriteFileAtomically(path, Bytes())) {
    return IniSaveError{.file = path, .reason = reason};
  }
  return std::nullopt;
}

}  // namespace tekvino
