// SPDX-License-Identifier: GPL-3.0-or-later
// A config.ini as anyone may write it: loaded, saved from its settings and loaded again,
// which must give the same settings; a value set in it must read back as set.

#include <cstdlib>
#include <string>

#include "engine/ConfigFile.h"
#include "engine/IniFile.h"
#include "fuzz/FuzzInput.h"

namespace {

bool SameSettings(const tekvino::Settings& a, const tekvino::Settings& b) {
  return a.importanceFirst == b.importanceFirst && a.newestFirst == b.newestFirst &&
         a.showExcluded == b.showExcluded && a.skipStartupUpdate == b.skipStartupUpdate &&
         a.soundOn == b.soundOn && a.showHints == b.showHints &&
         a.pauseBehindFullScreen == b.pauseBehindFullScreen &&
         a.intervalChoice == b.intervalChoice && a.maxAgeChoice == b.maxAgeChoice &&
         a.intervalMinutes == b.intervalMinutes && a.updateIntervalMs == b.updateIntervalMs &&
         a.maxAgeHours == b.maxAgeHours;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tekvino;
  const std::string_view input = AsText(data, size);
  {
    // The locale's decimal separator follows the input's length, so that both are tried
    // without loading every input twice.
    const char separator = size % 2 == 0 ? ',' : '.';
    IniFile ini = IniFile::Parse(input);
    const LoadedConfig loaded = LoadConfig(ini, separator);
    SaveConfig(ini, loaded.settings, separator);
    const IniFile saved = IniFile::Parse(ini.Bytes());
    const LoadedConfig again = LoadConfig(saved, separator);
    if (!SameSettings(loaded.settings, again.settings)) std::abort();
    // A Windows-1250 file whose only bytes that UTF-8 cannot hold stood in the values written
    // reads as UTF-8 afterwards: its other text is then taken another way, which no reader of
    // a file without a byte-order mark can tell apart.
    if (saved.Encoding() == ini.Encoding() && again.feeds.entries != loaded.feeds.entries) {
      std::abort();
    }
  }

  // The input's first line as a value (line breaks inside a value become blanks; blanks at
  // its ends and enclosing quotes are kept by quoting it).
  const auto [value, rest] = SplitAtLineBreak(input);
  IniFile ini = IniFile::Parse(rest);
  ini.SetValue("adres", "0", value);
  const IniFile written = IniFile::Parse(ini.Bytes());
  const std::optional<std::string> read = written.Value("adres", "0");
  std::string expected(value.substr(0, IniFile::kMaxValueLength));
  if (!read) std::abort();
  // As above: a file that changed encoding by the write is read another way.
  if (written.Encoding() == ini.Encoding() && value.size() <= IniFile::kMaxValueLength &&
      *read != expected && expected.find('\r') == std::string::npos) {
    std::abort();
  }
  return 0;
}
