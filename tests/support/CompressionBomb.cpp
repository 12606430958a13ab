// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/CompressionBomb.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace tekvino {
namespace {

// Builds a huge stream of zeros without ever compressing more than one mebibyte. Deflate makes one
// repeatable chunk and one closing piece from the same z_stream; CompressionBomb repeats the
// chunk, works out the checksum of the whole from that of one chunk, and puts the header and
// trailer of the asked form around it.
constexpr qint64 kChunk = 1024 * 1024;

// Runs the raw deflater over input with the flush given and returns what it wrote.
QByteArray Deflate(z_stream& stream, std::vector<Bytef>& input, int flush) {
  QByteArray out;
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  Bytef buffer[64 * 1024];
  // A buffer filled to the brim may mean that more output is waiting, so the loop goes on until
  // deflate leaves room.
  do {
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    deflate(&stream, flush);
    out.append(reinterpret_cast<const char*>(buffer),
               static_cast<qsizetype>(sizeof buffer - stream.avail_out));
  } while (stream.avail_out == 0);
  return out;
}

void AppendBigEndian(QByteArray& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void AppendLittleEndian(QByteArray& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

QByteArray CompressionBomb(Deflated form, qint64 inflatedBytes) {
  z_stream stream{};
  // Negative window bits give a bare deflate stream, so the gzip or zlib wrapping is added by hand
  // below.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_RLE);
  std::vector<Bytef> zeros(kChunk, 0);
  // A full flush ends the chunk on a byte boundary with nothing carried over: its copies
  // follow one another as one stream.
  const QByteArray chunk = Deflate(stream, zeros, Z_FULL_FLUSH);
  std::vector<Bytef> none;
  const QByteArray end = Deflate(stream, none, Z_FINISH);
  deflateEnd(&stream);

  const qint64 chunks = inflatedBytes / kChunk;
  uLong crc = crc32(0, zeros.data(), static_cast<uInt>(kChunk));
  uLong adler = adler32(1, zeros.data(), static_cast<uInt>(kChunk));
  const uLong chunkCrc = crc;
  const uLong chunkAdler = adler;
  // crc and adler already cover the first chunk, so 3 MiB takes two combining steps.
  for (qint64 i = 1; i < chunks; ++i) {
    crc = crc32_combine(crc, chunkCrc, kChunk);
    adler = adler32_combine(adler, chunkAdler, kChunk);
  }

  QByteArray out;
  if (form == Deflated::kGzip) out = QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff", 10);
  if (form == Deflated::kZlib) out = QByteArray("\x78\xda", 2);
  out.reserve(out.size() + chunk.size() * chunks + end.size() + 8);
  for (qint64 i = 0; i < chunks; ++i) out += chunk;
  out += end;
  if (form == Deflated::kGzip) {
    AppendLittleEndian(out, static_cast<std::uint32_t>(crc));
    // The gzip trailer holds the length modulo 2^32: 4 GiB is written as 0.
    AppendLittleEndian(out, static_cast<std::uint32_t>(inflatedBytes));
  }
  if (form == Deflated::kZlib) AppendBigEndian(out, static_cast<std::uint32_t>(adler));
  return out;
}

}  // namespace tekvino
