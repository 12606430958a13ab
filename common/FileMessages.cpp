// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileMessages.h"

#include "engine/FileRefusal.h"

namespace tekvino {
namespace {

// Builds the Polish sentences for a file that could not be read or written. ReadRefusal and
// WriteRefusal each give Refusal a sentence with %1 for the file and %2 for the reason, and
// FileReason words the reason.
QString Refusal(const char* what, const std::filesystem::path& file, std::error_code reason) {
  // One arg() call with both texts fills the markers in a single pass, so a "%2" in a file's name
  // stays as it is.
  return QString::fromUtf8(what).arg(QString::fromStdString(file.string()), FileReason(reason));
}

}  // namespace

QString FileReason(std::error_code reason) {
  if (reason == FileRefusal::kNotRegularFile) {
    return QString::fromUtf8("to nie jest zwykły plik");
  }
  if (reason == FileRefusal::kTooLarge) return QString::fromUtf8("plik ma ponad 64 MiB");
  // Comparing with std::errc goes by the meaning of an error, so a system's own code matches once
  // its category maps it to that condition.
  if (reason == std::errc::no_such_file_or_directory) {
    return QString::fromUtf8("nie ma takiego pliku ani folderu");
  }
  if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted) {
    return QString::fromUtf8("brak uprawnień");
  }
  if (reason == std::errc::is_a_directory) return QString::fromUtf8("to jest folder");
  if (reason == std::errc::no_space_on_device) return QString::fromUtf8("brak miejsca na dysku");
  if (reason == std::errc::read_only_file_system) {
    return QString::fromUtf8("system plików jest tylko do odczytu");
  }
  // The system's message comes in the locale's encoding, not in UTF-8 like the words before it.
  return QString::fromUtf8("błąd systemu: ") + QString::fromLocal8Bit(reason.message());
}

QString ReadRefusal(const std::filesystem::path& file, std::error_code reason) {
  return Refusal("Nie można odczytać pliku %1 (%2).", file, reason);
}

QString WriteRefusal(const std::filesystem::path& file, std::error_code reason) {
  return Refusal("Nie można zapisać pliku %1 (%2).", file, reason);
}

}  // namespace tekvino
