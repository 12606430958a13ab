// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PatternTable.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QStyledItemDelegate>
#include <utility>

#include "common/PatternMessages.h"
#include "engine/KeywordPreview.h"

namespace tekvino {
namespace {

// Shows one keyword list as rows of pattern, title count and notes, and turns the user's editing
// into signals. While a cell is edited, its delegate sends each keystroke as patternTyped; the
// finished edit arrives through itemChanged and leaves as patternEdited with the text before and
// after. ShowPattern and ShowReport write to the cells with the table's signals blocked, so their
// changes are not taken for edits. ShowPattern has to come first for a new row, as it creates the
// cells that ShowReport fills.
const QColor kErrorColour(0xC0, 0x00, 0x00);
const QColor kWarningColour(0x69, 0x69, 0x69);

// An error says why, in Polish where there are Polish words for it, and points at the place in
// the pattern: "▸" stands before the character where compiling stopped.
QString NoteOf(const PatternReport& report, const QString& pattern) {
  // An error stands alone, with no warnings beside it, while the warnings below can add up.
  if (report.error) {
    QString note = PatternProblem(pattern.isEmpty(), report.errorCode, *report.error);
    if (report.errorOffset) {
      // The offset counts from 0 and the note from 1: for "ab(" with offset 3 it ends in "znak 4:
      // ab(▸". Both halves of the pattern go in through one arg call, so a "%3" typed in the
      // pattern stays as it is.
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

// The note whole, and PCRE2's own words under an error's.
QString TipOf(const PatternReport& report, const QString& pattern, const QString& note) {
  if (!report.error || pattern.isEmpty()) return note;
  return note + QLatin1Char('\n') + PcreWords(*report.error);
}

// An editor that reports every keystroke, so the preview follows the typing.
class LiveEditDelegate : public QStyledItemDelegate {
 public:
  explicit LiveEditDelegate(PatternTable* table) : QStyledItemDelegate(table), table_(table) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName("patternEditor");
    editor->setAccessibleName(QStringLiteral("Wzorzec"));
    editor->setFrame(false);
    editor->setGeometry(option.rect);
    // The row is copied when the editor opens. textEdited fires for the user's typing and not for
    // setText, so filling the editor sends no patternTyped.
    const int row = index.row();
    QObject::connect(
        editor, &QLineEdit::textEdited, table_,
        [table = table_, row](const QString& text) { table->patternTyped(row, text); });
    return editor;
  }

  // The row's colour changes as the user types; the text being typed stays as it is.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    // A change to the cell, such as its colour in ShowReport, makes the view call this again for
    // the open editor. The property lets the first call load the text and stops later ones from
    // putting the old text over the typing.
    if (editor->property("filled").toBool()) return;
    editor->setProperty("filled", true);
    QStyledItemDelegate::setEditorData(editor, index);
  }

 private:
  PatternTable* table_;
};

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
  // The view does not take ownership of a delegate; the table owns it as its parent.
  auto* delegate = new LiveEditDelegate(this);
  setItemDelegateForColumn(kPatternColumn, delegate);
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
    if (changed->column() != kPatternColumn) return;
    // The new text becomes the start of the next edit in the same row. After "kot" is changed to
    // "kotek", the signal carries "kot" and "kotek", and a further edit begins from "kotek".
    const QString before = std::exchange(editStart_, changed->text());
    emit patternEdited(changed->row(), before, changed->text());
  });
  // An edit given up with Escape leaves the row as it was; the preview follows it back.
  connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] {
    // After a commit the cell already holds the new text, after Escape still the old one, so
    // sending the cell's text suits both.
    if (const QTableWidgetItem* pattern = item(currentRow(), kPatternColumn)) {
      emit patternTyped(currentRow(), pattern->text());
    }
  });
  // With no current cell the row is -1, item returns null and editStart_ stays as it was.
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (const QTableWidgetItem* pattern = item(row, kPatternColumn)) editStart_ = pattern->text();
  });
}

void PatternTable::ShowPattern(int row, const QString& text) {
  // Blocks the table's itemChanged, not its model's signals, so the view still repaints.
  const QSignalBlocker quiet(this);
  QTableWidgetItem* pattern = item(row, kPatternColumn);
  if (!pattern) {
    pattern = new QTableWidgetItem;
    pattern->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    setItem(row, kPatternColumn, pattern);
    // The other two cells are made together with the pattern's, without the editable flag;
    // ShowReport uses all three without a null check.
    for (const int column : {kCatchesColumn, kNoteColumn}) {
      auto* cell = new QTableWidgetItem;
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      setItem(row, column, cell);
    }
  }
  if (pattern->text() != text) pattern->setText(text);
  // Text put in from outside, by an undo for example, must also be the start of the next edit, or
  // patternEdited would report a stale "before".
  if (row == currentRow()) editStart_ = text;
}

void PatternTable::ShowReport(int row, const PatternReport& report, const QString& pattern) {
  const QSignalBlocker quiet(this);
  const QString catches = report.error ? QString() : QString::number(report.catches);
  const QString note = NoteOf(report, pattern);
  const QColor colour = report.error || report.runaway ? kErrorColour : kWarningColour;
  QTableWidgetItem* count = item(row, kCatchesColumn);
  QTableWidgetItem* noteItem = item(row, kNoteColumn);
  // Cells are written just where something differs, which spares needless repaints while the user
  // types.
  if (count->text() != catches) count->setText(catches);
  if (noteItem->text() != note) {
    noteItem->setText(note);
    noteItem->setToolTip(TipOf(report, pattern, note));
  }
  if (noteItem->foreground().color() != colour) noteItem->setForeground(colour);
  QTableWidgetItem* patternItem = item(row, kPatternColumn);
  const QColor patternColour = report.error || report.runaway ? kErrorColour : QColor(Qt::black);
  if (patternItem->foreground().color() != patternColour) patternItem->setForeground(patternColour);
}

void PatternTable::keyPressEvent(QKeyEvent* event) {
  // While a cell is edited these keys keep their usual meaning. Otherwise they are caught before
  // the base class, where AnyKeyPressed could open an editor. With no current row, currentRow() is
  // -1 and Enter asks for row 0.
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
