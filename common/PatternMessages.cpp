// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PatternMessages.h"

#include <functional>

#include "common/PcreErrorsInPolish.h"
#include "common/QtText.h"

namespace tekvino {
namespace {

// Turns patterns that PCRE2 refused or gave up on into message text. Give-ups go through Describe,
// which has the caller's function make a line of each, and FirstLinesThen keeps the first of them
// and counts the rest. A PatternError goes through PatternProblem, which asks PcreErrorInPolish
// first and falls back on PCRE2's own words. Pattern texts arrive in Windows-1250, so ShownText
// converts and cuts them before they are shown.
constexpr qsizetype kNamed = 10;
// Longer patterns are cut, so each stays on a line or two of a message box.
constexpr qsizetype kLongestShown = 100;

// The cut comes after the conversion, which makes one QChar of each byte, so no character is
// split. A pattern of 100 characters stays whole; one of 130 becomes its first 100 and "…".
QString ShownText(const PatternEntry& pattern) {
  const QString text = FromWin1250(pattern.text);
  return text.size() > kLongestShown ? text.first(kLongestShown) + QChar(u'…') : text;
}

// Wzorzec "pożar" w [alert3] 2
QString PolishName(const QString& shownText, const std::string& place) {
  // The place is appended afterwards rather than filled in by a second arg(), which would take a
  // "%1" typed in the pattern for its marker.
  QString name = QString::fromUtf8("Wzorzec \"%1\"").arg(shownText);
  if (!place.empty()) name += QString::fromUtf8(" w ") + QString::fromStdString(place);
  return name;
}

// The first `shown` lines, then theRest with how many more there are in place of its %1.
QString FirstLinesThen(const QStringList& lines, qsizetype shown, const QString& theRest) {
  // first() must not be asked for more lines than there are, hence the min. With 10 shown, 13
  // lines give ten and "… i 3 innych", while 10 lines get no closing line.
  QString text = lines.first(std::min(shown, lines.size())).join(QLatin1Char('\n'));
  if (lines.size() > shown) text += QLatin1Char('\n') + theRest.arg(lines.size() - shown);
  return text;
}

// A line is made even for give-ups that will not be shown, since FirstLinesThen takes the number
// left over from the size of the whole list.
QString Describe(const std::vector<PatternGiveUp>& giveUps, const QString& firstLine,
                 const QString& theRest, const std::function<QString(const PatternGiveUp&)>& line) {
  QStringList lines;
  for (const PatternGiveUp& giveUp : giveUps) lines.append(line(giveUp));
  return firstLine + QLatin1Char('\n') + FirstLinesThen(lines, kNamed, theRest);
}

QString PolishRest() { return QString::fromUtf8("… i %1 innych"); }

QString PolishReason(const PatternGiveUp& giveUp) {
  switch (giveUp.limit) {
    case PatternGiveUp::Limit::kMatch:
      return QString::fromUtf8("za dużo prób dopasowania");
    case PatternGiveUp::Limit::kDepth:
      return QString::fromUtf8("za głębokie zagnieżdżenie prób");
    case PatternGiveUp::Limit::kOther:
      break;
  }
  // Limits without Polish words are told by the reason the give-up carries.
  return QString::fromUtf8("błąd PCRE2: ") + QString::fromStdString(giveUp.reason);
}

}  // namespace

QString WithTheRest(const QStringList& lines, qsizetype shown) {
  return FirstLinesThen(lines, shown, PolishRest());
}

QString DescribeGiveUps(const std::vector<PatternGiveUp>& giveUps) {
  return Describe(giveUps,
                  QString::fromUtf8("Niektóre tytuły okazały się zbyt trudne dla tych wzorców; "
                                    "uznano, że wzorce do nich nie pasują:"),
                  PolishRest(), [](const PatternGiveUp& giveUp) {
                    return PolishName(ShownText(giveUp.pattern), PlaceOf(giveUp.pattern)) +
                           QStringLiteral(" (") + PolishReason(giveUp) + QLatin1Char(')');
                  });
}

// Emptiness is judged first, and then neither the code nor the message is looked at. The message
// is used only when the code has no Polish words.
QString PatternProblem(bool empty, int pcreCode, const std::string& pcreMessage) {
  if (empty) return QString::fromUtf8("pusty wzorzec");
  if (const std::optional<QString> polish = PcreErrorInPolish(pcreCode)) {
    return QString::fromUtf8("niepoprawne wyrażenie regularne: ") + *polish;
  }
  return QString::fromUtf8("niepoprawne wyrażenie regularne (%1)").arg(PcreWords(pcreMessage));
}

QString PcreWords(const std::string& pcreMessage) {
  return QStringLiteral("PCRE2: ") + QString::fromStdString(pcreMessage);
}

QString DescribePatternError(const PatternError& error) {
  // An empty pattern has no text to quote and no character to point at, so it gets a sentence of
  // its own, and PatternProblem is later called with false.
  const bool empty = error.Pattern().empty();
  const std::string place = error.Place();
  if (empty) {
    return place.empty()
               ? QString::fromUtf8("Pusty wzorzec.")
               : QString::fromUtf8("Pusty wzorzec w %1.").arg(QString::fromStdString(place));
  }
  QString text = PolishName(ShownText({.text = error.Pattern()}), place);
  if (const std::optional<std::size_t> offset = error.Offset()) {
    // The offset counts from 0 and readers count from 1: offset 4 is shown as "znak 5".
    text += QString::fromUtf8(", znak %1").arg(*offset + 1);
  }
  return text + QStringLiteral(": ") + PatternProblem(false, error.Code(), error.Message());
}

QString DescribeGiveUpsInEnglish(const std::vector<PatternGiveUp>& giveUps) {
  return Describe(giveUps,
                  QStringLiteral("Some titles were too hard for these patterns; they count as "
                                 "not matching those titles:"),
                  QString::fromUtf8("… and %1 more"), [](const PatternGiveUp& giveUp) {
                    PatternEntry shown = giveUp.pattern;
                    // NameOf works on an entry in the engine's encoding, so the cut text goes back
                    // to Windows-1250 in a copy and the finished name is converted once more. The
                    // "…" of a cut text survives this, as the code page has that character.
                    shown.text = ToWin1250(ShownText(giveUp.pattern));
                    return FromWin1250(NameOf(shown)) + QStringLiteral(" (") +
                           QString::fromStdString(giveUp.reason) + QLatin1Char(')');
                  });
}

}  // namespace tekvino
