// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace tekvino {

enum class IniEncoding { kUtf8, kWin1250 };

// Why a file that is there could not be read, naming it.
struct IniLoadError {
  std::filesystem::path file;
  std::error_code reason;
};

// Why a save failed, naming the file.
struct IniSaveError {
  std::filesystem::path file;
  std::error_code reason;
};

struct LoadedIni;

// An INI file kept line by line, so that writing one value leaves every other section, key,
// comment, blank line and line ending as it was. CR, LF and CRLF all end a line, in any mix;
// a line added takes the file's first line ending.
//
// Names are matched without regard to case; a value is read trimmed, loses one pair of
// enclosing matching quotes (' or ") and is cut to 2047 characters. When a section or key
// occurs twice, the first one counts. Names and values are handed in and out in
// Windows-1250; the file keeps its own encoding: UTF-8 when it is valid UTF-8 (plain ASCII
// included), otherwise Windows-1250. A new or empty file is UTF-8.
class IniFile {
 public:
  static constexpr std::size_t kMaxValueLength = 2047;

  IniFile() = default;
  static IniFile Parse(std::string_view bytes);
  // A missing file gives an empty IniFile, as at the first start; one that is there but cannot
  // be read (a folder, no permission, an I/O error) gives an empty IniFile and the error, and
  // must not be saved over.
  static LoadedIni Load(const std::filesystem::path& path);

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  bool HasKey(std::string_view section, std::string_view key) const;
  // The values of the section's keys "0" to count - 1, as Value reads them, found in one pass
  // over the section rather than by a lookup per key.
  std::vector<std::optional<std::string>> NumberedValues(std::string_view section,
                                                         std::size_t count) const;

  // Replaces the key's value where it stands, or adds the key at the end of the section's
  // keys, or adds the section at the end of the file. A value that would not read back as
  // given (blanks at its ends, enclosing quotes) is written inside double quotes; line breaks
  // in it become blanks.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes every key of the section. Its first header stays where it stands with its
  // comments and blank lines, so keys set afterwards come back in the same place; later
  // copies of the section go whole.
  void EraseKeys(std::string_view section);

  IniEncoding Encoding() const { return encoding_; }
  std::string Bytes() const;

  // Replaces the file at path as a whole: a temporary file in the same folder, flushed to
  // disk, then renamed over it. On failure the old file stays as it was.
  std::optional<IniSaveError> Save(const std::filesystem::path& path) const;

 private:
  enum class LineKind { kSection, kKey, kOther };

  struct Line {
    std::string text;    // as in the file, without its line ending
    std::string ending;  // "\n", "\r\n", "\r" or "" for a last line without one
    LineKind kind = LineKind::kOther;
    std::string name;            // section or key name, Windows-1250, lower case
    std::size_t valueStart = 0;  // keys: the index just after "="
  };

  // Where the first header of each section stands and, in that section, the first line of
  // each key, so that a lookup costs the same in a file of any size. Names are folded; a key
  // is filed under its section's name, a line feed (which no name holds) and its own name.
  struct LineIndex {
    std::unordered_map<std::string, std::size_t> sections;
    std::unordered_map<std::string, std::size_t> keys;
  };

  static Line MakeLine(std::string text, std::string ending, IniEncoding encoding);
  std::string Decode(std::string_view fileText) const;
  std::string ReadValue(const Line& line) const;
  std::string Encode(std::string_view win1250) const;
  const LineIndex& Index() const;
  std::optional<std::size_t> FindSection(std::string_view section) const;
  std::size_t SectionEnd(std::size_t header) const;
  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
  void AppendLine(std::string text);

  std::vector<Line> lines_;
  mutable std::optional<LineIndex> index_;  // built by the first lookup after lines move
  IniEncoding encoding_ = IniEncoding::kUtf8;
  bool byteOrderMark_ = false;
  std::string newLine_ = "\n";
};

// What loading a file gave.
struct LoadedIni {
  IniFile ini;
  std::optional<IniLoadError> error;
};

}  // namespace tekvino
