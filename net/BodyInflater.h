// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <optional>

struct z_stream_s;

namespace tekvino {

// Undoes "Content-Encoding: gzip" (several members allowed) or "deflate" (zlib, or the bare
// deflate stream some servers send) piece by piece, as a body arrives, never writing past the
// body limit: a body that inflates to a gigabyte costs no more than the limit and the time to
// reach it.
class BodyInflater {
 public:
  enum class Outcome { kGrowing, kTooLong, kBroken };

  // None for an encoding that is not one of those; identity and no encoding need no inflater.
  static std::optional<BodyInflater> For(const QByteArray& encoding);

  BodyInflater(BodyInflater&&) noexcept;
  BodyInflater& operator=(BodyInflater&&) noexcept;
  ~BodyInflater();

  // Inflates what arrived onto the end of body, which is never let grow more than a byte past
  // limit. A stream cut short gives what it held, as a document is read as far as it goes.
  Outcome Inflate(QByteArrayView arrived, QByteArray& body, qint64 limit);

 private:
  enum class Wrapping { kGzip, kZlib, kBare };
  explicit BodyInflater(Wrapping wrapping);
  bool Start(Wrapping wrapping);

  std::unique_ptr<z_stream_s> stream_;
  Wrapping wrapping_;
  QByteArray head_;   // the first bytes of a "deflate" body, as far as a zlib header goes
  QByteArray again_;  // a "deflate" body's beginning, read again bare
  bool producedAny_ = false;
  bool ended_ = false;
  bool afterMember_ = false;  // a gzip member ended, and another may follow
};

}  // namespace tekvino
