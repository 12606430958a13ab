// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tekvino {

// Replaces the file at path by bytes so that a reader sees either the old file or the new one
// whole: a temporary file in the same folder, flushed to disk, renamed over it. A file that
// may not be written is refused even where its folder would allow the rename. The new file
// keeps the old one's permissions; a link is followed to the file it names. Returns the
// reason of a failure, or an empty error_code; on failure the old file is untouched.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tekvino
