// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace tekvino {

// The largest file ReadWholeFile takes; a settings file is a few kilobytes.
inline constexpr std::size_t kLargestWholeFile = 64 * 1024 * 1024;

// Reads the whole regular file at path, through a link, into bytes, without ever waiting on a
// device, pipe or socket that has nothing to give. Returns the reason of a failure (a missing
// file gives no_such_file_or_directory, a folder is_a_directory, anything else that is not a
// regular file FileRefusal::kNotRegularFile, more than kLargestWholeFile bytes
// FileRefusal::kTooLarge) or an empty error_code.
std::error_code ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

}  // namespace tekvino
