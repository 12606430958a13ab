#include "app/MarkupFeedReader.h"

#include <QStringView>
#include <QXmlStreamReader>

#include "common/QtText.h"
#include "engine/ItemText.h"
#include "engine/MarkupItem.h"

namespace tekvino {
namespace {

constexpr int kMostEntries = 40;
constexpr QStringView kAtomNamespace = u"http://www.w3.org/2005/Atom";
constexpr QStringView kRss1Namespace = u"http://purl.org/rss/1.0/";
constexpr QStringView kDublinCoreNamespace = u"http://purl.org/dc/elements/1.1/";

bool IsElement(const QXmlStreamReader& reader, QStringView space, QStringView name) {
  return reader.namespaceUri() == space && reader.name() == name;
}

// The reader stands at a start element and the document is the one it reads: one character
// of the reader's text is one byte of the document. Leaves the reader at the element's end.
class ElementText {
 public:
  ElementText(QXmlStreamReader& reader, const std::string& document)
      : reader_(reader), document_(document) {}

  // The content as written, markup and escapes included.
  std::string Written() {
    const qint64 start = reader_.characterOffset();
    reader_.readElementText(QXmlStreamReader::IncludeChildElements);
    const auto end = static_cast<std::size_t>(reader_.characterOffset());
    const std::size_t endTag = document_.rfind('<', end == 0 ? 0 : end - 1);
    if (reader_.hasError() || endTag == std::string::npos ||
        endTag < static_cast<std::size_t>(start)) {
      return {};
    }
    return document_.substr(static_cast<std::size_t>(start),
                            endTag - static_cast<std::size_t>(start));
  }

  std::string Decoded() {
    return ToWin1250(reader_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
  }

  // An Atom text construct, as an RSS title of the same text would be written.
  std::string AtomTitle() {
    const QStringView type = reader_.attributes().value(QLatin1String("type"));
    if (type == u"html") return WithoutTags(Decoded());
    if (type == u"xhtml") return WithoutTags(Written());
    return Written();
  }

 private:
  QXmlStreamReader& reader_;
  const std::string& document_;
};

MarkupEntry ReadAtomEntry(QXmlStreamReader& reader, const std::string& document) {
  MarkupEntry entry;
  bool alternateFound = false;
  std::string published;
  std::string updated;
  while (reader.readNextStartElement()) {
    ElementText text(reader, document);
    if (IsElement(reader, kAtomNamespace, u"title")) {
      entry.title = text.AtomTitle();
    } else if (IsElement(reader, kAtomNamespace, u"link")) {
      const QXmlStreamAttributes attributes = reader.attributes();
      const QStringView rel = attributes.value(QLatin1String("rel"));
      const bool alternate = rel.isEmpty() || rel == u"alternate";
      const QString href = attributes.value(QLatin1String("href")).trimmed().toString();
      if (!alternateFound && !href.isEmpty() && (alternate || entry.link.empty())) {
        entry.link = ToWin1250(href);
        alternateFound = alternate;
      }
      reader.skipCurrentElement();
    } else if (IsElement(reader, kAtomNamespace, u"published")) {
      published = text.Decoded();
    } else if (IsElement(reader, kAtomNamespace, u"updated")) {
      updated = text.Decoded();
    } else {
      reader.skipCurrentElement();
    }
  }
  entry.date = published.empty() ? updated : published;
  return entry;
}

MarkupEntry ReadRdfItem(QXmlStreamReader& reader, const std::string& document) {
  MarkupEntry entry;
  while (reader.readNextStartElement()) {
    ElementText text(reader, document);
    if (IsElement(reader, kRss1Namespace, u"title")) {
      entry.title = text.Written();
    } else if (IsElement(reader, kRss1Namespace, u"link")) {
      entry.link = text.Decoded();
    } else if (IsElement(reader, kDublinCoreNamespace, u"date")) {
      entry.date = text.Decoded();
    } else {
      reader.skipCurrentElement();
    }
  }
  return entry;
}

}  // namespace

MarkupFeed ReadMarkupFeed(const std::string& document, FeedFormat format) {
  const bool isAtom = format == FeedFormat::kAtom;
  const QStringView entrySpace = isAtom ? kAtomNamespace : kRss1Namespace;
  const QStringView entryName = isAtom ? u"entry" : u"item";
  const bool isIso = DeclaresIsoEncoding(document);

  MarkupFeed feed;
  int entries = 0;
  // Given as text, the reader takes the characters as they are and ignores the encoding the
  // declaration names.
  QXmlStreamReader reader(FromWin1250(document));
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement ||
        !IsElement(reader, entrySpace, entryName)) {
      continue;
    }
    // The rest is still read, so that a document broken after its first items fails whole.
    if (entries == kMostEntries) continue;
    ++entries;
    const MarkupEntry entry =
        isAtom ? ReadAtomEntry(reader, document) : ReadRdfItem(reader, document);
    if (std::optional<FeedItem> item = ItemFromMarkup(entry, isIso)) {
      feed.items.push_back(std::move(*item));
    }
  }
  if (reader.hasError()) {
    feed.items.clear();
    feed.error = QStringLiteral("not well-formed XML at line %1, column %2: %3")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber())
                     .arg(reader.errorString());
  }
  return feed;
}

}  // namespace tekvino
