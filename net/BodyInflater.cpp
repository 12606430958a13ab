// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/BodyInflater.h"

#include <zlib.h>

#include <algorithm>

namespace tekvino {
namespace {

// What one call of inflate may write before the body limit is looked at again.
constexpr qint64 kStep = 256 * 1024;
// The zlib wrapping's header, within which a bare deflate stream shows that it has none.
constexpr qsizetype kZlibHeader = 2;

}  // namespace

std::optional<BodyInflater> BodyInflater::For(const QByteArray& encoding) {
  if (encoding == "gzip" || encoding == "x-gzip") return BodyInflater(Wrapping::kGzip);
  if (encoding == "deflate") return BodyInflater(Wrapping::kZlib);
  return std::nullopt;
}

BodyInflater::BodyInflater(Wrapping wrapping) : stream_(std::make_unique<z_stream_s>()) {
  Start(wrapping);
}

BodyInflater::BodyInflater(BodyInflater&&) noexcept = default;
BodyInflater& BodyInflater::operator=(BodyInflater&&) noexcept = default;

BodyInflater::~BodyInflater() {
  if (stream_) inflateEnd(stream_.get());
}

bool BodyInflater::Start(Wrapping wrapping) {
  wrapping_ = wrapping;
  *stream_ = z_stream_s{};
  const int bits = wrapping == Wrapping::kGzip   ? MAX_WBITS + 16
                   : wrapping == Wrapping::kZlib ? MAX_WBITS
                                                 : -MAX_WBITS;
  return inflateInit2(stream_.get(), bits) == Z_OK;
}

BodyInflater::Outcome BodyInflater::Inflate(QByteArrayView arrived, QByteArray& body,
                                            qint64 limit) {
  z_stream_s& stream = *stream_;
  again_.clear();
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(arrived.data()));
  stream.avail_in = static_cast<uInt>(arrived.size());
  // Until all that arrived is read and the last call did not fill its room: a full room may
  // leave output pending inside the inflater.
  bool more = stream.avail_in > 0;
  while (more && !ended_) {
    // One byte past the limit tells a body that only just fits from one that does not.
    const qint64 room = std::min(kStep, limit + 1 - body.size());
    if (room <= 0) return Outcome::kTooLong;
    const qsizetype before = body.size();
    body.resize(before + room);
    stream.next_out = reinterpret_cast<Bytef*>(body.data() + before);
    stream.avail_out = static_cast<uInt>(room);
    const int result = inflate(&stream, Z_NO_FLUSH);
    body.resize(before + room - stream.avail_out);
    producedAny_ = producedAny_ || body.size() > before;
    if (result == Z_DATA_ERROR && wrapping_ == Wrapping::kZlib && !producedAny_ &&
        stream.total_in <= kZlibHeader) {
      // "deflate" without the zlib wrapping that the name asks for: read it again, bare.
      again_ = head_ + arrived.toByteArray();
      inflateEnd(&stream);
      if (!Start(Wrapping::kBare)) return Outcome::kBroken;
      stream.next_in = reinterpret_cast<Bytef*>(again_.data());
      stream.avail_in = static_cast<uInt>(again_.size());
      continue;
    }
    if (result == Z_STREAM_END) {
      // A gzip body may be several members one after another, in the same piece or the next.
      if (wrapping_ == Wrapping::kGzip && inflateReset(&stream) == Z_OK) {
        afterMember_ = true;
        more = stream.avail_in > 0;
        continue;
      }
      ended_ = true;
      break;
    }
    if (result == Z_DATA_ERROR && afterMember_ && stream.total_out == 0) {
      // What follows the last member is no member: the body ended with it.
      ended_ = true;
      break;
    }
    if (result != Z_OK && result != Z_BUF_ERROR) return Outcome::kBroken;
    more = result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0);
  }
  if (wrapping_ == Wrapping::kZlib && head_.size() < kZlibHeader) {
    head_.append(arrived.first(std::min(kZlibHeader - head_.size(), arrived.size())));
  }
  return body.size() > limit ? Outcome::kTooLong : Outcome::kGrowing;
}

}  // namespace tekvino
