// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Gzip.h"

#include <array>
#include <cstdint>

namespace tekvino {
namespace {

std::uint32_t Crc32(const QByteArray& data) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < entries.size(); ++n) {
      std::uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : data) {
    crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFU;
}

void AppendLittleEndian(QByteArray& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

QByteArray Gzip(const QByteArray& data) {
  // qCompress gives a 4-byte length, a 2-byte zlib header, the deflate stream and a 4-byte
  // checksum; gzip wraps the same deflate stream in its own header and trailer.
  const QByteArray zlib = qCompress(data, 9);
  QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
  out += zlib.mid(6, zlib.size() - 10);
  AppendLittleEndian(out, Crc32(data));
  AppendLittleEndian(out, static_cast<std::uint32_t>(data.size()));
  return out;
}

}  // namespace tekvino
