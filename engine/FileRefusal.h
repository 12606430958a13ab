// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <system_error>

namespace tekvino {

// Why a file that opened was not read: it is not what a settings file can be.
enum class FileRefusal {
  kNotRegularFile = 1,  // a device, a pipe, a socket
  kTooLarge,
};

std::error_code make_error_code(FileRefusal refusal);

}  // namespace tekvino

template <>
struct std::is_error_code_enum<tekvino::FileRefusal> : std::true_type {};
