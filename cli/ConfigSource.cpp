#include "cli/ConfigSource.h"

#include <QCoreApplication>
#include <fstream>
#include <iostream>

#include "engine/IniFile.h"
#include "platform/ProgramLayout.h"

namespace tekvino::cli {

std::optional<LoadedConfig> LoadConfigFrom(const std::optional<std::string>& path,
                                           char decimalSeparator) {
  const std::string file =
      path
          ? *path
          : ProgramLayout::Detect(QCoreApplication::applicationFilePath()).configFile.toStdString();
  if (!std::ifstream(file)) {
    std::cerr << "tekvino-cli: cannot read the configuration " << file << '\n';
    return std::nullopt;
  }
  return LoadConfig(IniFile::Load(file), decimalSeparator);
}

}  // namespace tekvino::cli
