// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ConfigSource.h"

#include <QCoreApplication>
#include <iostream>

#include "engine/IniFile.h"
#include "engine/WholeFileRead.h"
#include "platform/ProgramLayout.h"

namespace tekvino::cli {

// Finds, reads and parses the configuration for the commands. LoadConfigFrom builds on
// ReadConfigFrom, which alone reports a file that cannot be read, so callers only need to turn an
// empty result into an exit code.
std::optional<IniFile> ReadConfigFrom(const std::optional<std::string>& path) {
  const std::string file =
      path
          ? *path
          : ProgramLayout::Detect(QCoreApplication::applicationFilePath()).configFile.toStdString();
  // Here a missing file is as much an error as one that cannot be read.
  std::string bytes;
  // A set error code means failure; the bytes are parsed only after a complete read.
  if (const std::error_code reason = ReadWholeFile(file, bytes)) {
    std::cerr << "tekvino-cli: cannot read the configuration " << file << " (" << reason.message()
              << ")\n";
    return std::nullopt;
  }
  return IniFile::Parse(bytes);
}

// The separator goes to LoadConfig alone. The parsed IniFile is not kept, so a caller that must
// write the file back needs another way in.
std::optional<LoadedConfig> LoadConfigFrom(const std::optional<std::string>& path,
                                           char decimalSeparator) {
  const std::optional<IniFile> ini = ReadConfigFrom(path);
  if (!ini) return std::nullopt;
  return LoadConfig(*ini, decimalSeparator);
}

}  // namespace tekvino::cli
