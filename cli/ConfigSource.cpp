// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ConfigSource.h"

#include <QCoreApplication>
#include <iostream>

#include "engine/IniFile.h"
#include "engine/WholeFileRead.h"
#include "platform/ProgramLayout.h"

namespace tekvino::cli {

std::optional<LoadedConfig> LoadConfigFrom(const std::optional<std::string>& path,
                                           char decimalSeparator) {
  const std::string file =
      path
          ? *path
          : ProgramLayout::Detect(QCoreApplication::applicationFilePath()).configFile.toStdString();
  // Here a missing file is as much an error as one that cannot be read.
  std::string bytes;
  if (const std::error_code reason = ReadWholeFile(file, bytes)) {
    std::cerr << "tekvino-cli: cannot read the configuration " << file << " (" << reason.message()
              << ")\n";
    return std::nullopt;
  }
  return LoadConfig(IniFile::Parse(bytes), decimalSeparator);
}

}  // namespace tekvino::cli
