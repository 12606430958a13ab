// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PerUserFile.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace tekvino {

// Builds the path from the environment at each call, so copies of the program reach the same file
// only when they run with the same environment.
std::filesystem::path PerUserFile(std::string_view stem, std::string_view extension) {
  std::string name(stem);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && std::filesystem::path(runtime).is_absolute()) {
    return std::filesystem::path(runtime) / name.append(extension);
  }
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) temp = "/tmp";
  // Stem "tekvino", extension ".socket" and user id 1000 give "tekvino-1000.socket".
  return temp / name.append("-").append(std::to_string(getuid())).append(extension);
}

}  // namespace tekvino
