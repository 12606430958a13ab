// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PatternTable.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>

#include "engine/KeywordPreview.h"

namespace tekvino {
namespace {

const QColor kErrorColour(0xC0, 0x00, 0x00);
const QColor kWarningColour(0x69, 0x69, 0x69);

// An error names PCRE2's message and points at the place in the pattern: "▸" stands before
// the character where compiling stopped.
QString NoteOf(const PatternReport& report, const QString& pattern) {
  if (report.error) {
    QString note = QString::fromStdString(*report.error);
    if (report.errorOffset) {
      const auto offset = static_cast<qsizetype>(*report.errorOffset);
      note += QString::fromUtf8(", znak %1: %2▸%3")
                  .arg(offset + 1)
                  .arg(pattern.left(offset), pattern.mid(offset));
    }
    return note;
  }
  QStringList notes;
  if (report.runaway) notes << QString::fromUtf8("zbyt trudny: przekracza limit dopasowania");
  if (report.catchesNothing) notes << QString::fromUtf8("nie pasuje do żadnego tytułu");
  if (report.catchesTooMany) notes << QString::fromUtf8("pasuje do ponad jednej trzeciej tytułów");
  if (report.repeats) notes << QString::fromUtf8("powtarza inny wzorzec");
  if (report.allExcluded) {
    notes << QString::fromUtf8("wszystkie jego tytuły i tak usuwa wykluczenie");
  }
  if (report.polishLetter) {
    notes << QString::fromUtf8(
        "wielkie i małe polskie litery to tu różne litery, np. [żŻ] pasuje do obu");
  }
  return notes.join(QStringLiteral("; "));
}

}  // namespace

PatternTable::PatternTable(QWidget* parent) : QTableWidget(0, 3, parent) {
  setHorizontalHeaderLabels(
      {QStringLiteral("Wzorzec"), QString::fromUtf8("Tytuły"), QStringLiteral("Uwagi")});
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
  verticalHeader()->setVisible(false);
  horizontalHeader()->setSectionResizeMode(kPatternColumn, QHeaderView::Interactive);
  horizontalHeader()->resizeSection(kPatternColumn, 220);
  horizontalHeader()->setSectionResizeMode(kCatchesColumn, QHeaderView::ResizeToContents);
  horizontalHeader()->setStretchLastSection(true);
}

void PatternTable::ShowPattern(int row, const QString& text) {
  const QSignalBlocker quiet(this);
  QTableWidgetItem* pattern = item(row, kPatternColumn);
  if (!pattern) {
    pattern = new QTableWidgetItem;
    pattern->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    setItem(row, kPatternColumn, pattern);
    for (const int column : {kCatchesColumn, kNoteColumn}) {
      auto* cell = new QTableWidgetItem;
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      setItem(row, column, cell);
    }
  }
  if (pattern->text() != text) pattern->setText(text);
}

void PatternTable::ShowReport(int row, const PatternReport& report) {
  const QSignalBlocker quiet(this);
  const QString catches = report.error ? QString() : QString::number(report.catches);
  const QString note = NoteOf(report, item(row, kPatternColumn)->text());
  const QColor colour = report.error || report.runaway ? kErrorColour : kWarningColour;
  QTableWidgetItem* count = item(row, kCatchesColumn);
  QTableWidgetItem* noteItem = item(row, kNoteColumn);
  if (count->text() != catches) count->setText(catches);
  if (noteItem->text() != note) {
    noteItem->setText(note);
    noteItem->setToolTip(note);
  }
  noteItem->setForeground(colour);
  item(row, kPatternColumn)->setForeground(report.error || report.runaway ? kErrorColour
                                                                          : QColor(Qt::black));
}

void PatternTable::keyPressEvent(QKeyEvent* event) {
  if (state() != EditingState) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      emit addRequested(currentRow() + 1);
      return;
    }
    if (event->key() == Qt::Key_Delete && currentRow() >= 0) {
      emit removeRequested(currentRow());
      return;
    }
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace tekvino
