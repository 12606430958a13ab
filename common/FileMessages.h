// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>
#include <system_error>

namespace tekvino {

// Why the system refused a file, in Polish: the common reasons worded by us, anything else
// the system's own text after ours.
QString FileReason(std::error_code reason);

// "Nie można odczytać pliku FILE (REASON)." and its counterpart for writing.
QString ReadRefusal(const std::filesystem::path& file, std::error_code reason);
QString WriteRefusal(const std::filesystem::path& file, std::error_code reason);

}  // namespace tekvino
