// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/DeclinedLines.h"

#include <QStringList>

#include "common/PatternMessages.h"
#include "common/QtText.h"

namespace tekvino {
namespace {

// More lines than this would make the box taller than a screen; the rest go to the details.
constexpr qsizetype kMostShownLines = 12;

// Picks the sentence that follows the line's own text in the message. The switch names its reasons
// without a default; a value that matches none of them falls through to an empty string, and the
// line then stands with nothing after the dash.
QString Why(const DeclinedLine& line) {
  switch (line.reason) {
    case DeclinedLine::Reason::kAlreadyListed:
      return QString::fromUtf8("ten kanał już jest na liście");
    case DeclinedLine::Reason::kFeedOfPageListed:
      return QString::fromUtf8("to strona WWW, a jej kanał %1 już jest na liście")
          .arg(FromWin1250(line.feed));
    case DeclinedLine::Reason::kTooShort:
      return QString::fromUtf8("za krótki, by był adresem kanału");
    case DeclinedLine::Reason::kNotWebAddress:
      return QString::fromUtf8("to nie jest adres http ani https");
    case DeclinedLine::Reason::kListFull:
      return QString::fromUtf8("lista ma już %1 kanałów, więcej program nie pobiera")
          .arg(kMostFeeds);
  }
  return {};
}

QString Line(const DeclinedLine& line) {
  // Both values go into one arg call, which fills %1 and %2 in a single pass. In chained calls, a
  // "%20" inside a typed address could be taken for a placeholder.
  return QString::fromUtf8("„%1” – %2").arg(FromWin1250(line.line), Why(line));
}

}  // namespace

DeclinedLinesMessage DescribeDeclinedLines(const std::vector<DeclinedLine>& lines) {
  QStringList all;
  for (const DeclinedLine& line : lines) all.append(Line(line));
  DeclinedLinesMessage message;
  message.text = (lines.size() == 1 ? QString::fromUtf8("Nie dodano wiersza:\n")
                                    : QString::fromUtf8("Nie dodano wierszy:\n")) +
                 WithTheRest(all, kMostShownLines);
  // Twelve lines leave details empty; with thirteen, details holds all thirteen, including those
  // the text already shows.
  if (all.size() > kMostShownLines) {
    message.text += QString::fromUtf8(" (wszystkie w szczegółach)");
    message.details = all.join(QLatin1Char('\n'));
  }
  return message;
}

}  // namespace tekvino
