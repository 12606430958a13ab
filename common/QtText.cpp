// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/QtText.h"

#include "engine/Win1250.h"

namespace tekvino {

// Converts between the engine's Windows-1250 bytes and Qt's strings. FromWin1250 makes exactly one
// QChar of each byte, so lengths and positions stay the same.
QString FromWin1250(std::string_view text) {
  const auto& upperHalf = Win1250UpperHalf();
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char byte : text) {
    // A plain char may be signed; without this cast, bytes from 0x80 up could turn negative and
    // miss the table. Byte 0x80 reads entry 0, 0xFF entry 127.
    const auto code = static_cast<unsigned char>(byte);
    result.append(code < 0x80 ? QChar(code) : QChar(upperHalf[code - 0x80]));
  }
  return result;
}

std::string ToWin1250(const QString& text) { return Utf8ToWin1250(text.toStdString()).text; }

}  // namespace tekvino
