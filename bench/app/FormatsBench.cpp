// SPDX-License-Identifier: GPL-3.0-or-later
// What reading Atom costs against RSS 2.0: 2,000 items (50 documents of 40) with the same
// titles, links and dates, each document read into items and every item admitted against an empty
// seen list. Median of several rounds, and Atom's time as a ratio to RSS's.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/LocaleInfo.h"
#include "engine/Admission.h"
#include "engine/AlertQueue.h"
#include "engine/Classifier.h"
#include "engine/SeenItems.h"
#include "engine/feed/FeedReader.h"

namespace tekvino {
namespace {

// Builds the same items as RSS and as Atom text before any timing, then times reading and
// admitting both sets in turn, round after round. Each pass has its own seen list and queue, so
// nothing admitted in one round can affect the next. The samples are reduced to medians, and the
// exit status is 1 when the two formats queued different numbers of alerts, as the times would
// then not stand for equal work.
constexpr int kDocuments = 50;
constexpr int kItemsPerDocument = 40;
// Odd, so that the median is a real middle sample: the eleventh of 21 after sorting.
constexpr int kRounds = 21;
constexpr int kBarWidth = 1920;

// The ampersand is already escaped because the title is pasted into the XML as it stands.
QString Title(int document, int item) {
  return QStringLiteral("Wiadomość %1 kanału %2: zażółć gęślą jaźń &amp; Łódź")
      .arg(item)
      .arg(document);
}

// Here %1 is the document and %2 the item, the other way round from Title. The pair makes every
// link different, across documents too.
QString Link(int document, int item) {
  return QStringLiteral("http://example.pl/kanal/%1/wiadomosc/%2").arg(document).arg(item);
}

// A document is the head, the item text once for each item, then the tail. A marker may occur
// several times in the item text, as the link and the minute do for Atom.
struct DocumentShape {
  const char* head;
  const char* item;  // %1 the title, %2 the link, %3 the minute
  const char* tail;
};

const DocumentShape kRss = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n"
    "<title>Kanał</title>\n",
    "<item>\n<title>%1</title>\n<link>%2</link>\n"
    "<description>Opis wiadomości, którego nikt nie czyta.</description>\n"
    "<pubDate>Fri, 01 Mar 2024 10:%3:00 +0000</pubDate>\n</item>\n",
    "</channel>\n</rss>\n"};

const DocumentShape kAtom = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<feed xmlns=\"http://www.w3.org/2005/Atom\">\n<title>Kanał</title>\n",
    "<entry>\n<title type=\"text\">%1</title>\n"
    "<link rel=\"alternate\" type=\"text/html\" href=\"%2\"/>\n"
    "<id>%2</id>\n<summary>Opis wiadomości, którego nikt nie czyta.</summary>\n"
    "<published>2024-03-01T10:%3:00Z</published>\n"
    "<updated>2024-03-01T10:%3:00Z</updated>\n</entry>\n",
    "</feed>\n"};

std::string Document(const DocumentShape& shape, int document) {
  QString text = QString::fromUtf8(shape.head);
  for (int item = 0; item < kItemsPerDocument; ++item) {
    // The two-argument arg() fills title and link in one pass, which leaves %3 as the lowest
    // marker for the next call. The minute is padded to two digits, so item 7 is dated 10:07; more
    // than 60 items in a document would give minutes that do not exist.
    text += QString::fromUtf8(shape.item)
                .arg(Title(document, item), Link(document, item))
                .arg(item, 2, 10, QLatin1Char('0'));
  }
  return (text + QString::fromUtf8(shape.tail)).toStdString();
}

// Nanoseconds to turn the bodies into items and admit them all; the number queued.
qint64 ReadAndAdmit(const std::vector<std::string>& bodies, std::size_t* queuedOut) {
  // A fixed time keeps the items, dated from 10:00 to 10:39 on the same day, at the same age
  // whenever the benchmark is run.
  const FixedClock clock(*EncodeDateTime({2024, 3, 1, 12, 0, 0}));
  const Settings settings;
  LocaleInfo locale{'.', ':', PolishLocaleNames()};
  Classifier classifier(KeywordLists{});
  SeenItems seen;
  AlertQueue queue;
  AdmissionContext context{classifier, seen,         queue,     settings,
                           clock,      locale.names, kBarWidth, locale.timeSeparator};
  // One entry serves all documents of both formats, so admission judges them under the same feed.
  const FeedEntry entry("http://example.pl/kanal");
  QElapsedTimer wall;
  // Started after the set-up, so building the classifier and the lists is not counted.
  wall.start();
  for (const std::string& body : bodies) {
    // The loop binds to a member of the temporary reading, which keeps the whole reading alive
    // until the last item is admitted.
    for (const FeedItem& item : ReadFeed(body, entry.Address()).items) {
      AdmitItem(item, entry, context);
    }
  }
  // Read before the queue and the seen list are destroyed, which keeps their clean-up out of the
  // time.
  const qint64 elapsed = wall.nsecsElapsed();
  *queuedOut = queue.Size();
  return elapsed;
}

// Takes a copy, so sorting leaves the caller's samples in order. There must be at least one
// sample; of an even number it takes the upper of the middle two.
double MedianMs(std::vector<qint64> samples) {
  std::ranges::sort(samples);
  return static_cast<double>(samples[samples.size() / 2]) / 1e6;
}

int Run() {
  std::vector<std::string> rss;
  std::vector<std::string> atom;
  for (int document = 0; document < kDocuments; ++document) {
    rss.push_back(Document(kRss, document));
    atom.push_back(Document(kAtom, document));
  }
  std::vector<qint64> rssTimes;
  std::vector<qint64> atomTimes;
  std::size_t rssQueued = 0;
  std::size_t atomQueued = 0;
  // The formats alternate within a round, so a slow spell of the machine tends to fall on both
  // rather than on one.
  for (int round = 0; round < kRounds; ++round) {
    rssTimes.push_back(ReadAndAdmit(rss, &rssQueued));
    atomTimes.push_back(ReadAndAdmit(atom, &atomQueued));
  }
  const double rssMs = MedianMs(rssTimes);
  const double atomMs = MedianMs(atomTimes);
  std::printf("Reading and admitting %d items (%d documents of %d), median of %d rounds\n",
              kDocuments * kItemsPerDocument, kDocuments, kItemsPerDocument, kRounds);
  std::printf("RSS 2.0:                   %8.2f ms  (%zu alerts)\n", rssMs, rssQueued);
  std::printf("Atom:                      %8.2f ms  (%zu alerts)\n", atomMs, atomQueued);
  std::printf("Atom / RSS 2.0:            %8.2f x\n", atomMs / rssMs);
  return rssQueued == atomQueued ? 0 : 1;
}

}  // namespace
}  // namespace tekvino

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  return tekvino::Run();
}
