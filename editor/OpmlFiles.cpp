// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/OpmlFiles.h"

#include <QStringList>

#include "common/FileMessages.h"
#include "common/QtText.h"
#include "engine/AtomicWrite.h"
#include "engine/FeedAddress.h"
#include "engine/FeedListAddition.h"
#include "engine/feed/OpmlReader.h"
#include "engine/feed/OpmlWriter.h"

namespace tekvino {
namespace {

// Moves feed lists between the editor and OPML files and words the outcome in Polish. An import
// reads the file, stops with a message on a read error or a bad document, and otherwise merges the
// feeds and reports what was added, skipped or left out. An export writes the entries and returns
// a message when that fails.
const QString kUnchanged = QString::fromUtf8(" Lista kanałów się nie zmieniła.");

// "1 kanał", "2 kanały", "5 kanałów".
QString Feeds(std::size_t count) {
  // The last two digits single out 12 to 14: 22 and 104 give "kanały", while 12 and 112 give
  // "kanałów". The singular is for exactly 1, so 21 gives "kanałów".
  const std::size_t lastTwo = count % 100;
  const std::size_t last = count % 10;
  const char* noun = count == 1                                                 ? "kanał"
                     : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "kanały"
                                                                                : "kanałów";
  return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(noun);
}

QString Listed(const std::vector<std::string>& addresses) {
  QStringList listed;
  for (const std::string& address : addresses) listed.append(FromWin1250(address));
  return listed.join(QStringLiteral(", "));
}

// The end of a sentence that the caller opens with "Plik" and the path, so it has no capital and
// no full stop.
QString Problem(const OpmlReading& reading) {
  switch (reading.problem) {
    case OpmlReading::Problem::kTooLarge:
      return QString::fromUtf8("jest większy niż %1 MiB, a żadna lista kanałów nie bywa tak duża")
          .arg(kLargestOpmlFile / 1024 / 1024);
    case OpmlReading::Problem::kNotOpml:
      return QString::fromUtf8("nie jest listą kanałów OPML");
    case OpmlReading::Problem::kDeclaresEntities:
      return QString::fromUtf8("deklaruje encje XML, których Tekvino nie rozwija");
    case OpmlReading::Problem::kNotWellFormed:
      return QString::fromUtf8("nie jest poprawnym plikiem XML (błąd w wierszu %1, w kolumnie %2)")
          .arg(reading.fault.line)
          .arg(reading.fault.column);
    case OpmlReading::Problem::kNone:
      break;
  }
  return {};
}

}  // namespace

OpmlImport ImportOpmlFile(const QString& path, std::vector<FeedEntry> entries) {
  // The list moves into the result first, so each early return below hands it back as it came.
  OpmlImport import{std::move(entries), false, {}};
  std::error_code reason;
  const OpmlReading reading = ReadOpmlFile(path.toStdString(), reason);
  if (reason) {
    import.message = ReadRefusal(path.toStdString(), reason) + kUnchanged;
    return import;
  }
  // The path and the problem go in through one arg call: a path that itself holds "%2" is then not
  // taken for a placeholder.
  if (reading.problem != OpmlReading::Problem::kNone) {
    import.message = QString::fromUtf8("Plik %1 %2.").arg(path, Problem(reading)) + kUnchanged;
    return import;
  }
  // The addition takes the list over and gives the merged one back; until that is assigned,
  // import.entries is in a moved-from state.
  FeedListAddition addition = AddFeedEntries(std::move(import.entries), OpmlEntries(reading.feeds));
  import.entries = std::move(addition.entries);
  import.changed = !addition.added.empty();
  import.message = QString::fromUtf8("Zaimportowano %1, pominięto %2 (już na liście).")
                       .arg(Feeds(addition.added.size()))
                       .arg(addition.skipped.size());
  // Feeds beyond the limit are named one by one, since the counts above cover just the added and
  // the skipped.
  if (!addition.overLimit.empty()) {
    import.message += QString::fromUtf8("\nLista mieści najwyżej %1, więc nie będą pobierane: %2.")
                          .arg(Feeds(kMostFeeds), Listed(addition.overLimit));
  }
  if (!reading.notWebAddresses.empty()) {
    import.message += QString::fromUtf8("\nPominięto adresy inne niż http i https: %1.")
                          .arg(Listed(reading.notWebAddresses));
  }
  return import;
}

std::optional<QString> ExportOpmlFile(const QString& path, const std::vector<FeedEntry>& entries) {
  // A set error code converts to true, so the branch is the failure.
  if (const std::error_code reason = WriteFileAtomically(path.toStdString(), WriteOpml(entries))) {
    return WriteRefusal(path.toStdString(), reason);
  }
  return std::nullopt;
}

}  // namespace tekvino
