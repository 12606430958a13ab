// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/BodyInflater.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CompressionBomb.h"
#include "tests/support/Gzip.h"

namespace tekvino {
namespace {

// Feeds compressed streams to BodyInflater piece by piece and checks the body it builds and the
// outcome it ends with. The tests make a stream with Gzip, Zlib or CompressionBomb and pass it to
// InflateInPieces, which keeps one inflater and one growing body for the whole stream. A stream
// that ends well, or is merely cut short, leaves the outcome at kGrowing; the other outcomes stop
// the feeding.
constexpr qint64 kLimit = 8 * 1024 * 1024;

// A text that compresses well but not absurdly, as feeds do.
QByteArray Feed(int items) {
  QByteArray text = "<rss><channel>";
  for (int i = 0; i < items; ++i) {
    // The factor changes more digits of the link than the running number would: item 3 links to
    // 23757. The largest product here, 19999 * 7919 = 158372081, still fits an int.
    text += "<item><title>Wiadomo\xc5\x9b\xc4\x87 numer " + QByteArray::number(i) +
            "</title><link>http://example.pl/" + QByteArray::number(i * 7919) + "</link></item>";
  }
  return text + "</channel></rss>";
}

// qCompress puts a four-byte length before the zlib stream; no server sends that, so it is cut
// off.
QByteArray Zlib(const QByteArray& data) { return qCompress(data, 9).mid(4); }

struct Inflated {
  BodyInflater::Outcome outcome;
  QByteArray body;
};

// Hands the inflater the stream in pieces of the given size, as a server's packets come.
Inflated InflateInPieces(const QByteArray& encoding, const QByteArray& stream, qsizetype piece,
                         qint64 limit = kLimit) {
  std::optional<BodyInflater> inflater = BodyInflater::For(encoding);
  EXPECT_TRUE(inflater.has_value()) << encoding.toStdString();
  Inflated inflated{BodyInflater::Outcome::kGrowing, {}};
  // The last piece may be shorter, as sliced() must stay inside the stream: ten bytes in pieces of
  // four go in as 4, 4 and 2.
  for (qsizetype at = 0; at < stream.size() && inflated.outcome == BodyInflater::Outcome::kGrowing;
       at += piece) {
    inflated.outcome =
        inflater->Inflate(QByteArrayView(stream).sliced(at, std::min(piece, stream.size() - at)),
                          inflated.body, limit);
  }
  return inflated;
}

TEST(BodyInflaterTest, EveryFormAServerSendsInflatesWholeInPiecesOfAnySize) {
  const QByteArray feed = Feed(20000);  // about 1.5 MiB, far more than one step of output
  // Without its two-byte header and four-byte checksum, a zlib stream is raw deflate. Both forms
  // go by the name "deflate".
  const QByteArray bare = Zlib(feed).mid(2).chopped(4);
  const struct {
    const char* name;
    QByteArray encoding;
    QByteArray stream;
  } forms[] = {
      {"gzip", "gzip", Gzip(feed)},
      {"x-gzip", "x-gzip", Gzip(feed)},
      {"gzip in two members", "gzip", Gzip(feed.left(1000)) + Gzip(feed.mid(1000))},
      {"zlib", "deflate", Zlib(feed)},
      {"bare deflate", "deflate", bare},
  };
  for (const auto& form : forms) {
    // Pieces of one byte split every header and trailer; the last size hands over the whole stream
    // in one call.
    for (const qsizetype piece :
         {qsizetype{1}, qsizetype{3}, qsizetype{1460}, form.stream.size()}) {
      const Inflated inflated = InflateInPieces(form.encoding, form.stream, piece);
      EXPECT_EQ(inflated.outcome, BodyInflater::Outcome::kGrowing) << form.name << " " << piece;
      EXPECT_TRUE(inflated.body == feed)
          << form.name << " " << piece << ": " << inflated.body.size();
    }
  }
}

TEST(BodyInflaterTest, StopsOneBytePastTheLimitHoweverMuchTheStreamHolds) {
  for (const Deflated form : {Deflated::kGzip, Deflated::kZlib, Deflated::kRaw}) {
    const QByteArray encoding = form == Deflated::kGzip ? "gzip" : "deflate";
    // Highly compressed input can grow about a thousandfold, so one 256 KiB piece may hold far
    // more than 8 MiB. The limit therefore has to hold within a call, not just between calls.
    const Inflated inflated =
        InflateInPieces(encoding, CompressionBomb(form, qint64{1} << 30), 256 * 1024);
    EXPECT_EQ(inflated.outcome, BodyInflater::Outcome::kTooLong) << encoding.toStdString();
    EXPECT_EQ(inflated.body.size(), kLimit + 1) << encoding.toStdString();
  }
  // A body of exactly the limit fits.
  EXPECT_EQ(InflateInPieces("gzip", CompressionBomb(Deflated::kGzip, kLimit), 4096).outcome,
            BodyInflater::Outcome::kGrowing);
}

TEST(BodyInflaterTest, ABrokenStreamIsSaidBrokenAndOneCutShortGivesWhatItHeld) {
  EXPECT_EQ(InflateInPieces("gzip", "no gzip at all", 5).outcome, BodyInflater::Outcome::kBroken);
  // 0xff opens neither form of deflate: its low four bits name no zlib method, and as raw deflate
  // it asks for the reserved block type.
  EXPECT_EQ(InflateInPieces("deflate", "\xff\xff\xff\xff", 1).outcome,
            BodyInflater::Outcome::kBroken);
  const QByteArray feed = Feed(2000);
  // The missing 100 bytes include the gzip trailer, so neither checksum nor length can be
  // verified, yet the outcome stays kGrowing.
  const Inflated cut = InflateInPieces("gzip", Gzip(feed).chopped(100), 512);
  EXPECT_EQ(cut.outcome, BodyInflater::Outcome::kGrowing);
  EXPECT_GT(cut.body.size(), feed.size() / 2);
  EXPECT_TRUE(feed.startsWith(cut.body));
}

TEST(BodyInflaterTest, OnlyTheEncodingsItUndoesHaveAnInflater) {
  for (const char* encoding : {"gzip", "x-gzip", "deflate"}) {
    EXPECT_TRUE(BodyInflater::For(encoding).has_value()) << encoding;
  }
  // No encoding and "identity" get the same empty answer as an unsupported one, so that answer
  // alone does not tell a plain body from an unreadable one.
  for (const char* encoding : {"", "identity", "br", "zstd", "xz", "compress"}) {
    EXPECT_FALSE(BodyInflater::For(encoding).has_value()) << encoding;
  }
}

}  // namespace
}  // namespace tekvino
