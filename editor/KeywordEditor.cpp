// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KeywordEditor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>

#include "common/QtText.h"
#include "editor/KeywordEditorGeometry.h"
#include "editor/KeywordStatus.h"
#include "editor/PatternTable.h"
#include "editor/PreviewTable.h"
#include "editor/ScreenCentre.h"
#include "engine/LiteralPattern.h"

namespace tekvino {
namespace {

// Ties the widgets to the edits and shows what comes of them. A widget's signal becomes a call on
// edits_, which changes its preview and signals back; the handlers in Wire then redraw tables,
// verdicts and status from that preview. Start must have run before there is a preview to show, so
// the handlers that can fire earlier test Started first. Save and closeEvent go by the undo
// stack's clean state to know whether anything is unsaved.
const QColor kProblemColour(0xC0, 0x00, 0x00);

}  // namespace

// config_ is declared before pins_ in the class, so config_.File() is ready when pins_ is built;
// the order of the members has to stay that way.
KeywordEditor::KeywordEditor(QString configFile)
    : config_(std::move(configFile)), pins_(config_.File()), panes_(LayOutKeywordEditor(*this)) {
  setObjectName("keywordEditor");
  setWindowTitle(QString::fromUtf8("Słowa kluczowe i wykluczenia"));
  setAccessibleName(windowTitle());
  Wire();
  RestoreKeywordEditorGeometry(config_.Read().ini, *this, *panes_.splitter);
}

// A row still being edited is committed as the window goes, after the lists it would reach
// are gone: nothing the window holds hears of it any more.
KeywordEditor::~KeywordEditor() {
  // The search is recursive, which it must be: the tables sit several levels down, inside the
  // splitter and the stack. Lambdas connected with this as their context are cut as well.
  for (QObject* child : findChildren<QObject*>())
    QObject::disconnect(child, nullptr, this, nullptr);
}

void KeywordEditor::Wire() {
  for (const std::size_t list : kShownLists) {
    PatternTable* table = panes_.tables[list];
    connect(table, &PatternTable::addRequested, this,
            [this, list](int row) { AskToAdd(list, row, QString()); });
    connect(table, &PatternTable::removeRequested, this,
            [this, list](int row) { edits_.Remove(list, row); });
    // Typing reaches the preview on each change but leaves no undo step; patternEdited below
    // brings the text from before the editing, so a whole edit is undone at once.
    connect(table, &PatternTable::patternTyped, this,
            [this, list](int row, const QString& text) { edits_.Type(list, row, text); });
    connect(table, &PatternTable::patternEdited, this,
            [this, list](int row, const QString& before, const QString& after) {
              edits_.Set(list, row, before, after);
            });
  }
  // The new row goes below the current one. With no current row, currentRow() is -1 and the
  // pattern lands at row 0, which also suits an empty list.
  connect(panes_.add, &QPushButton::clicked, this, [this] {
    const std::size_t list = CurrentList();
    AskToAdd(list, panes_.tables[list]->currentRow() + 1, QString());
  });
  // With no row chosen this passes -1, which Remove ignores.
  connect(panes_.remove, &QPushButton::clicked, this, [this] {
    const std::size_t list = CurrentList();
    edits_.Remove(list, panes_.tables[list]->currentRow());
  });
  connect(panes_.moveMenu, &QMenu::triggered, this,
          [this](QAction* action) { AskToMove(action->data().value<std::size_t>()); });
  connect(panes_.addChosenMenu, &QMenu::triggered, this,
          [this](QAction* action) { AddChosenText(action->data().value<std::size_t>()); });
  // The entry that unpins carries no data, so its QVariant is invalid and becomes nullopt. Level 0
  // is valid data and stays a level.
  connect(panes_.pinMenu, &QMenu::triggered, this, [this](QAction* action) {
    const QVariant level = action->data();
    Pin(level.isValid() ? std::optional(static_cast<std::uint8_t>(level.toInt())) : std::nullopt);
  });
  connect(panes_.testTitle, &QLineEdit::textChanged, this, &KeywordEditor::ShowPreview);
  connect(panes_.changedOnly, &QCheckBox::toggled, this, &KeywordEditor::ShowPreview);
  connect(panes_.polishLetters, &QCheckBox::toggled, this, [this](bool on) {
    if (edits_.Started()) edits_.SetPolishLetters(on, panes_.polishLetters->text());
  });
  connect(panes_.previewTable, &QTableWidget::currentCellChanged, this,
          &KeywordEditor::ShowChosenTitle);
  connect(panes_.save, &QPushButton::clicked, this, &KeywordEditor::Save);
  connect(panes_.readAgain, &QPushButton::clicked, this, &KeywordEditor::ReadAgain);

  // The limit note is dropped once a list changes its length. The judged signal that follows
  // redraws the status line without it.
  connect(&edits_, &KeywordEdits::rowsChanged, this, [this](std::size_t list) {
    limitNote_.clear();
    ShowList(list);
  });
  // Sent when an edit is done, undone or redone, not while the user types, so the cell being typed
  // in is not written over.
  connect(&edits_, &KeywordEdits::patternChanged, this,
          [this](std::size_t list, int row, const QString& text) {
            panes_.tables[list]->ShowPattern(row, text);
          });
  // The box follows undo and redo without sending a toggled of its own.
  connect(&edits_, &KeywordEdits::polishLettersChanged, this, [this](bool on) {
    const QSignalBlocker quiet(panes_.polishLetters);
    panes_.polishLetters->setChecked(on);
  });
  connect(&edits_, &KeywordEdits::judged, this, [this] {
    ShowReports();
    ShowPreview();
  });
  connect(&config_, &ConfigWatch::touched, panes_.diskNotice, &QWidget::setVisible);

  edits_.AddUndoKeys(*this);
  // The status also tells of unsaved edits, so it is redrawn when the stack becomes clean or stops
  // being so.
  connect(&edits_.Stack(), &QUndoStack::cleanChanged, this, &KeywordEditor::ShowStatus);
  // The shortcut works even while the save button is disabled, so Save checks for itself whether
  // the lists can be saved.
  auto* saveShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  connect(saveShortcut, &QShortcut::activated, this, &KeywordEditor::Save);
}

// For a window already open the new titles and flag are ignored, and the edits in progress stay.
// Otherwise both are stored before ReadAgain, because Start hands them to the preview.
void KeywordEditor::Open(std::vector<PreviewTitle> titles, bool showExcluded) {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  titles_ = std::move(titles);
  showExcluded_ = showExcluded;
  ReadAgain();
  PlaceInScreenCentre(*this);
  show();
}

// The pins are read first: Start ends by drawing the status, which asks which pins are broken.
void KeywordEditor::ReadAgain() {
  pins_.Read();
  Start(config_.ReadLists());
}

// Replaces the preview and the undo history, then redraws everything. ShowList has to come before
// ShowReports, which writes into rows that ShowList creates.
void KeywordEditor::Start(KeywordLists keywords) {
  edits_.Start(std::move(keywords), titles_, showExcluded_);
  limitNote_.clear();
  panes_.diskNotice->hide();
  {
    const QSignalBlocker quiet(panes_.polishLetters);
    panes_.polishLetters->setChecked(edits_.Preview().Keywords().polishLetters);
  }
  panes_.previewTable->ShowTitles(edits_.Preview());
  for (std::size_t list = 0; list < kKeywordListCount; ++list) ShowList(list);
  ShowReports();
  ShowPreview();
}

// The stack's index is a place in kShownLists, not a list number: index 0 stands for list 3. An
// index of -1 counts as 0.
std::size_t KeywordEditor::CurrentList() const {
  return kShownLists[static_cast<std::size_t>(std::max(0, panes_.stack->currentIndex()))];
}

// Choosing the row in the chooser also turns the stack to that table, through the connection made
// in the layout.
void KeywordEditor::Select(std::size_t list, int row) {
  panes_.chooser->setCurrentRow(panes_.stack->indexOf(panes_.tables[list]));
  panes_.tables[list]->setCurrentCell(row, PatternTable::kPatternColumn);
}

// Add carries the edit out before it returns, so the row exists when it is selected. An empty
// pattern is opened for typing; one that comes with text is left as it is.
void KeywordEditor::AskToAdd(std::size_t list, int row, const QString& text) {
  if (!edits_.Add(list, row, text)) {
    TellListFull(list);
    return;
  }
  Select(list, row);
  if (text.isEmpty()) panes_.tables[list]->editItem(panes_.tables[list]->item(row, 0));
}

void KeywordEditor::AskToMove(std::size_t to) {
  const std::size_t from = CurrentList();
  const int row = panes_.tables[from]->currentRow();
  if (from == to || row < 0) return;
  if (!edits_.Move(from, row, to)) {
    TellListFull(to);
    return;
  }
  // Move appends to the target list, so the moved pattern is its last row: a list of 3 becomes 4
  // and row 3 is selected.
  Select(to, static_cast<int>(edits_.Preview().Keywords().lists[to].size()) - 1);
}

// The note stays in the status line until a list changes its length or the lists are started
// afresh.
void KeywordEditor::TellListFull(std::size_t list) {
  limitNote_ = QString::fromUtf8("Lista „%1” ma już %2 wzorców: więcej program nie czyta.")
                   .arg(ListCaption(list))
                   .arg(kMostPatterns);
  ShowStatus();
}

void KeywordEditor::ShowList(std::size_t list) {
  PatternTable* table = panes_.tables[list];
  const std::vector<PatternEntry>& patterns = edits_.Preview().Keywords().lists[list];
  {
    // Only the table's own signals are held back; its model still tells the view about the new
    // number of rows.
    const QSignalBlocker quiet(table);
    table->setRowCount(static_cast<int>(patterns.size()));
  }
  for (std::size_t row = 0; row < patterns.size(); ++row) {
    table->ShowPattern(static_cast<int>(row), FromWin1250(patterns[row].text));
  }
  panes_.chooser->item(panes_.stack->indexOf(table))
      ->setText(QString::fromUtf8("%1 (%2)").arg(ListCaption(list)).arg(patterns.size()));
}

// The judged signal does not say which pattern changed, so every row of every list is refreshed.
// The tables must already have as many rows as the preview has patterns.
void KeywordEditor::ShowReports() {
  const KeywordPreview& preview = edits_.Preview();
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (std::size_t row = 0; row < preview.Keywords().lists[list].size(); ++row) {
      panes_.tables[list]->ShowReport(static_cast<int>(row), preview.Report({list, row}),
                                      FromWin1250(preview.Pattern({list, row})));
    }
  }
}

void KeywordEditor::ShowPreview() {
  if (!edits_.Started()) return;
  const QString typedTitle = panes_.testTitle->text();
  // Stays empty when no title is typed, which tells the table that there is no typed title to
  // judge.
  std::optional<TitleVerdict> typed;
  if (!typedTitle.isEmpty()) typed = edits_.Preview().Judge(ToWin1250(typedTitle));
  panes_.previewTable->ShowVerdicts(edits_.Preview(), typed, typedTitle,
                                    panes_.changedOnly->isChecked());
  ShowStatus();
}

// Everything is worked out anew from the preview, the pins, the limit note and the stack, so it
// can be called after any change to one of them.
void KeywordEditor::ShowStatus() {
  if (!edits_.Started()) return;
  const KeywordStatus status = DescribeKeywordStatus(
      edits_.Preview(), pins_.Broken(edits_.Preview()), limitNote_, !edits_.Stack().isClean());
  panes_.status->setText(status.text);
  panes_.status->setToolTip(status.pcreWords);
  QPalette colours = panes_.status->palette();
  colours.setColor(QPalette::WindowText, status.problem ? kProblemColour : Qt::black);
  panes_.status->setPalette(colours);
  panes_.save->setEnabled(status.savable);
  panes_.save->setText(status.savable
                           ? QStringLiteral("Zapisz")
                           : QString::fromUtf8("Zapisz (popraw najpierw błędny wzorzec)"));
}

// A row that stands for no title of the preview, or no row at all, gives the text typed for
// testing instead.
void KeywordEditor::ShowChosenTitle() {
  const std::optional<std::size_t> title =
      panes_.previewTable->TitleOfRow(panes_.previewTable->currentRow());
  panes_.chosenTitle->setText(title ? FromWin1250(edits_.Preview().Titles()[*title].title)
                                    : panes_.testTitle->text());
}

void KeywordEditor::AddChosenText(std::size_t list) {
  // A selection made by dragging or double-clicking takes the blank after the words as well,
  // and a pattern ending in it would miss the words before a comma or at the title's end.
  const QLineEdit* chosenTitle = panes_.chosenTitle;
  const QString chosen =
      (chosenTitle->hasSelectedText() ? chosenTitle->selectedText() : chosenTitle->text())
          .trimmed();
  // Blanks alone add nothing. Other text goes to the end of the list.
  if (chosen.isEmpty()) return;
  AskToAdd(list, static_cast<int>(edits_.Preview().Keywords().lists[list].size()),
           FromWin1250(LiteralPattern(ToWin1250(chosen))));
}

// Without a level the title is unpinned.
void KeywordEditor::Pin(std::optional<std::uint8_t> level) {
  const std::string title = ToWin1250(panes_.chosenTitle->text());
  if (title.empty()) return;
  if (const std::optional<QString> failure = pins_.Pin(title, level)) {
    QMessageBox::warning(this, QStringLiteral("Tekvino"), *failure);
  }
  // A changed pin can change which pins the current edits break, so the status is drawn again.
  ShowStatus();
}

// Every check comes before the write, and a false return leaves the edits and their history as
// they were. closeEvent relies on this to keep the window open.
bool KeywordEditor::Save() {
  if (!edits_.Started() || !edits_.Preview().Savable()) return false;
  // Writing now would replace lists changed on disk since they were read. The notice offers to
  // read them again instead.
  if (config_.ListsChanged()) {
    panes_.diskNotice->show();
    return false;
  }
  if (!pins_.Broken(edits_.Preview()).empty() &&
      QMessageBox::question(this, QStringLiteral("Tekvino"),
                            QString::fromUtf8("Zmiany zmieniają poziom przypiętych tytułów. "
                                              "Zapisać mimo to?")) != QMessageBox::Yes) {
    return false;
  }
  // The same copy is written and then announced, so listeners get the lists that were handed to
  // WriteLists.
  const KeywordLists edited = edits_.Preview().Keywords();
  if (const std::optional<QString> failure = config_.WriteLists(edited)) {
    panes_.status->setText(*failure);
    QMessageBox::warning(this, QStringLiteral("Tekvino"), *failure);
    return false;
  }
  // The preview and the stack both take the present state as saved before ShowPreview draws from
  // them, and listeners hear of it last.
  edits_.Preview().MarkSaved();
  edits_.Stack().setClean();
  ShowPreview();
  emit listsSaved(edited);
  return true;
}

void KeywordEditor::closeEvent(QCloseEvent* event) {
  // The stack is clean again when the user undoes back to the last saved state, and then nothing
  // is asked.
  if (!edits_.Stack().isClean()) {
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Tekvino"), QString::fromUtf8("Zapisać zmiany?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // A save that was refused or failed keeps the window open, just as Cancel does.
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !Save())) {
      event->ignore();
      return;
    }
    // Dropping the edits also empties the undo history, so a later opening does not begin with
    // them.
    if (answer == QMessageBox::No) Start(config_.ListsOnDisk());
  }
  RememberKeywordEditorGeometry(config_.File(), *this, *panes_.splitter);
  event->accept();
}

}  // namespace tekvino
