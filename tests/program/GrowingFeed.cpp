// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/program/GrowingFeed.h"

#include <QDateTime>
#include <QLocale>

namespace tekvino {

// Serves an RSS feed that grows while a test runs. Add appends an item to body_, and Publish
// replaces the whole route, so the next request gets all items so far. Publishing here already
// makes an empty channel available before the first Add.
GrowingFeed::GrowingFeed() : port_(server_.Listen()) { Publish(); }

QByteArray GrowingFeed::Config(const QByteArray& settings) const {
  return "[config]\n" + settings +
         "[adres]\n0=" + server_.Url(port_, "/news.xml").toString().toUtf8() +
         "\n[alert1]\n0=jeden\n[alert2]\n0=dwa\n[alert3]\n0=trzy\n[alert4]\n0=cztery\n";
}

QByteArray GrowingFeed::NextLink() const {
  return "http://example.org/" + QByteArray::number(items_ + 1);
}

// The level indexes the keywords and must be 0 to 4; Config has no pattern for the word of level
// 0.
void GrowingFeed::Add(int level, int minutesOld) {
  static const char* const kKeywords[] = {"zwykła", "jeden", "dwa", "trzy", "cztery"};
  // Taken before items_ goes up, as NextLink adds one itself: the first item gets link and number
  // 1.
  const QByteArray link = NextLink();
  const QByteArray number = QByteArray::number(++items_);
  // The C locale keeps day and month names English, as RSS dates require.
  const QByteArray date = QLocale::c()
                              .toString(QDateTime::currentDateTimeUtc().addSecs(-60 * minutesOld),
                                        "ddd, dd MMM yyyy HH:mm:ss")
                              .toLatin1();
  body_ += "<item><title>Wiadomość " + number + " " + kKeywords[level] + "</title><link>" + link +
           "</link><pubDate>" + date + " +0000</pubDate></item>";
  Publish();
}

void GrowingFeed::Publish() {
  server_.Route("/news.xml", TestResponse::Ok("<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss>"
                                              "<channel><title>Test</title>" +
                                              body_ + "</channel></rss>"));
}

}  // namespace tekvino
