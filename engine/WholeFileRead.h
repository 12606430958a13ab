#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace tekvino {

// Reads the whole file at path, through a link, into bytes. Returns the reason of a failure
// (a missing file gives no_such_file_or_directory, a folder is_a_directory) or an empty
// error_code.
std::error_code ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

}  // namespace tekvino
