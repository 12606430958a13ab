// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KeywordStatus.h"

#include <QStringList>
#include <optional>

#include "common/PatternMessages.h"
#include "common/QtText.h"
#include "editor/KeywordEditorLayout.h"
#include "engine/KeywordPreview.h"

namespace tekvino {

// Gathers what the status line says into one text, a line per matter: the first invalid pattern,
// then the limit note, then the broken pins, with the notice of unsaved changes used when none of
// these applies. An invalid pattern blocks saving. A broken pin marks a problem but leaves the
// lists savable, and a limit note by itself does neither.
KeywordStatus DescribeKeywordStatus(const KeywordPreview& preview,
                                    const std::vector<KeywordPin>& brokenPins,
                                    const QString& limitNote, bool unsaved) {
  KeywordStatus status;
  QStringList lines;
  if (const std::optional<PatternPlace> error = preview.FirstError()) {
    const PatternReport& report = preview.Report(*error);
    const bool empty = preview.Pattern(*error).empty();
    lines << QString::fromUtf8("„%1”, wiersz %2: %3. Takiego wzorca nie można zapisać.")
                 .arg(ListCaption(error->list))
                 .arg(error->row + 1)
                 .arg(PatternProblem(empty, report.errorCode, *report.error));
    // An empty pattern gets no PCRE2 words, so pcreWords stays empty for it.
    if (!empty) status.pcreWords = PcreWords(*report.error);
    status.problem = true;
    status.savable = false;
  }
  if (!limitNote.isEmpty()) lines << limitNote;
  if (!brokenPins.empty()) {
    QStringList titles;
    for (const KeywordPin& pin : brokenPins) titles << FromWin1250(pin.title);
    lines << QString::fromUtf8("Edycja zmienia poziom przypiętych tytułów: %1")
                 .arg(titles.join(QStringLiteral("; ")));
    status.problem = true;
  }
  if (lines.isEmpty() && unsaved) lines << QString::fromUtf8("Niezapisane zmiany.");
  status.text = lines.join(QLatin1Char('\n'));
  return status;
}

}  // namespace tekvino
