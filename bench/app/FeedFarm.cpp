// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/app/FeedFarm.h"

#include <QLocale>
#include <QString>

namespace tekvino {
namespace {

// Polish text to fill bytes, whole characters only: cut short, UTF-8 would read as another
// encoding.
QByteArray Padding(qsizetype bytes) {
  const QByteArray unit = QStringLiteral("zażółć gęślą jaźń ").toUtf8();
  // The unit is 27 bytes long, so 100 bytes become three units (81 bytes) and 19 spaces; no
  // character is split.
  return unit.repeated(bytes / unit.size()) + QByteArray(bytes % unit.size(), ' ');
}

// The items are built first because the padding depends on their length, yet it is placed before
// them in the result.
QByteArray FeedDocument(int feed, int items, const QDateTime& hour, qsizetype bodyBytes) {
  const QByteArray start =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n"
      "<title>Kana\xc5\x82 testowy</title>\n";
  QByteArray document;
  for (int item = 0; item < items; ++item) {
    // Each arg() fills every occurrence of the lowest marker left, so %1 and %2 reach both title
    // and link. Minutes wrap after an hour: item 60 has the date of item 0 again. The C locale
    // keeps the day and month names English, as RSS dates need them.
    document += QStringLiteral(
                    "<item>\n<title>Wiadomość %1 kanału %2: zażółć gęślą jaźń w Łodzi</title>\n"
                    "<link>http://example.pl/kanal/%2/wiadomosc/%1</link>\n"
                    "<description>Opis wiadomości, który nikt nie czyta.</description>\n"
                    "<pubDate>%3 +0000</pubDate>\n</item>\n")
                    .arg(item)
                    .arg(feed)
                    .arg(QLocale::c().toString(hour.toUTC().addSecs(60 * (item % 60)),
                                               QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")))
                    .toUtf8();
  }
  document += "</channel>\n</rss>\n";
  const QByteArray openPadding = "<description>", closePadding = "</description>\n";
  // The tags around the padding are taken off too, so a padded document is exactly bodyBytes long.
  const qsizetype padding =
      bodyBytes - start.size() - document.size() - openPadding.size() - closePadding.size();
  // Also the way out for bodyBytes 0. A document already longer than asked is left whole, not cut.
  if (padding <= 0) return start + document;
  return start + openPadding + Padding(padding) + closePadding + document;
}

}  // namespace

FeedFarm::FeedFarm(int feeds, int itemsPerFeed, std::chrono::milliseconds answerAfter,
                   const QDateTime& hour, Validators validators, qsizetype bodyBytes) {
  const quint16 warmUpPort = server_.Listen();
  // Without a port both the entry list and the warm-up entry stay empty.
  if (warmUpPort == 0) return;
  server_.Route(QStringLiteral("/warm-up"), TestResponse::Ok(FeedDocument(-1, 1, hour, 0)));
  warmUpEntry_ =
      FeedEntry(server_.Url(warmUpPort, QStringLiteral("/warm-up")).toString().toStdString());

  // Filled apart and moved into entries_ only after the last feed has its port, so Entries() holds
  // either all the feeds or none.
  std::vector<FeedEntry> entries;
  for (int feed = 0; feed < feeds; ++feed) {
    const quint16 port = server_.Listen();
    if (port == 0) return;
    const QString path = QStringLiteral("/feed/%1").arg(feed);
    TestResponse response = TestResponse::Ok(FeedDocument(feed, itemsPerFeed, hour, bodyBytes));
    // Only the feeds are delayed; the warm-up response above is routed without a delay.
    response.After(answerAfter);
    if (validators == Validators::kEtag) {
      response.Validated(QStringLiteral("\"feed-%1\"").arg(feed).toLatin1(), {});
    }
    server_.Route(path, response);
    entries.emplace_back(server_.Url(port, path).toString().toStdString());
  }
  entries_ = std::move(entries);
}

// The dereference is unchecked and relies on the literal being a valid date and time.
DateTime FeedFarm::Now() { return *EncodeDateTime({2024, 3, 1, 12, 0, 0}); }

// 11:00 in Poland (+0100).
QDateTime FeedFarm::DefaultHour() { return {QDate(2024, 3, 1), QTime(10, 0), Qt::UTC}; }

}  // namespace tekvino
