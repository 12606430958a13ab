// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KeywordEditor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "common/IniSave.h"
#include "common/LevelColours.h"
#include "common/PatternMessages.h"
#include "common/QtText.h"
#include "editor/LevelCaptions.h"
#include "editor/PatternTable.h"
#include "editor/PreviewTable.h"
#include "editor/ScreenCentre.h"
#include "engine/ExclusionRule.h"
#include "engine/IniFile.h"
#include "engine/LiteralPattern.h"
#include "engine/NumberText.h"

namespace tekvino {
namespace {

// The lists as the chooser shows them, most important first.
constexpr std::array<std::size_t, kKeywordListCount> kShownLists = {3, 2, 1, 0, kExclusionList};
const char* const kTableNames[kKeywordListCount] = {
    "alert1Patterns", "alert2Patterns", "alert3Patterns", "alert4Patterns", "exclusionPatterns"};
const QColor kProblemColour(0xC0, 0x00, 0x00);

constexpr std::string_view kGeometrySection = "OknoSlow";
constexpr QSize kKeywordEditorSize(1100, 650);

QString ListCaption(std::size_t list) {
  return list == kExclusionList ? QStringLiteral("Wykluczenia")
                                : QString::fromUtf8(LevelCaptions()[list + 1].text);
}

// An exclusion gives its titles level 9 when they are shown at all.
QColor ListColour(std::size_t list) {
  const int level = list == kExclusionList ? kExcludedShownLevel : static_cast<int>(list) + 1;
  return QColor::fromRgb(ColoursOfLevel(level)->mark);
}

QPushButton* Button(const char* name, const QString& caption, const QString& accessibleName) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setAccessibleName(accessibleName);
  return button;
}

// A button that opens its menu, which the caller fills.
QToolButton* MenuButton(const char* name, const QString& caption, const QString& accessibleName) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setText(caption);
  button->setAccessibleName(accessibleName);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setMenu(new QMenu(button));
  return button;
}

// One undoable edit: what it does, and what takes it back.
class PatternEdit : public QUndoCommand {
 public:
  PatternEdit(const QString& text, std::function<void()> doIt, std::function<void()> undoIt)
      : QUndoCommand(text), do_(std::move(doIt)), undo_(std::move(undoIt)) {}

  void redo() override { do_(); }
  void undo() override { undo_(); }

 private:
  std::function<void()> do_;
  std::function<void()> undo_;
};

}  // namespace

KeywordEditor::KeywordEditor(QString configFile)
    : configFile_(std::move(configFile)), pins_(configFile_) {
  setObjectName("keywordEditor");
  setWindowTitle(QString::fromUtf8("Słowa kluczowe i wykluczenia"));
  setAccessibleName(windowTitle());

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("splitter");
  splitter_->addWidget(BuildListSide());
  splitter_->addWidget(BuildPreviewSide());
  splitter_->setStretchFactor(1, 1);  // a wider window widens the titles, not the patterns
  auto* column = new QVBoxLayout(this);
  column->addWidget(splitter_, 1);
  column->addWidget(BuildBottom());

  QAction* undo = edits_.createUndoAction(this, QString::fromUtf8("Cofnij"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo = edits_.createRedoAction(this, QString::fromUtf8("Ponów"));
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  addActions({undo, redo});
  auto* saveShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  connect(saveShortcut, &QShortcut::activated, this, &KeywordEditor::Save);
  connect(&edits_, &QUndoStack::cleanChanged, this, &KeywordEditor::ShowStatus);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &KeywordEditor::CheckDisk);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &KeywordEditor::CheckDisk);

  const IniFile ini = IniFile::Load(configFile_.toStdString()).ini;
  const auto number = [&ini](const char* key, int fallback) {
    return ParseInteger(ini.Value(kGeometrySection, key).value_or("")).value_or(fallback);
  };
  resize(number("Szerokosc", kKeywordEditorSize.width()),
         number("Wysokosc", kKeywordEditorSize.height()));
  const int left = number("Podzial", kKeywordEditorSize.width() * 2 / 5);
  splitter_->setSizes({left, std::max(0, width() - left)});
}

// A row still being edited is committed as the window goes, after the lists it would reach
// are gone: nothing the window holds hears of it any more.
KeywordEditor::~KeywordEditor() {
  for (QObject* child : findChildren<QObject*>())
    QObject::disconnect(child, nullptr, this, nullptr);
}

QWidget* KeywordEditor::BuildListSide() {
  // Five names that share their first words do not fit side by side as tabs: they stand one
  // under another, each whole.
  chooser_ = new QListWidget;
  chooser_->setObjectName("listChooser");
  chooser_->setAccessibleName(QString::fromUtf8("Listy wzorców"));
  stack_ = new QStackedWidget;
  stack_->setObjectName("listStack");
  connect(chooser_, &QListWidget::currentRowChanged, stack_, &QStackedWidget::setCurrentIndex);
  // People take an exclusion for a way to drop an alert; it keeps the alert, only lower.
  auto* exclusionNote = new QLabel(QString::fromUtf8(
      "Wykluczenie nie usuwa alertu ze słowem kluczowym, tylko obniża go do informacyjnego "
      "(albo do poziomu 9, gdy zaznaczono „Pokaż alerty pominięte przez wykluczenie”); to, "
      "czy się pokaże, zależy wtedy od poziomów wybranych dla kanału."));
  exclusionNote->setObjectName("exclusionNote");
  exclusionNote->setWordWrap(true);
  exclusionNote->hide();
  connect(chooser_, &QListWidget::currentRowChanged, exclusionNote,
          [this, exclusionNote] { exclusionNote->setVisible(CurrentList() == kExclusionList); });
  for (const std::size_t list : kShownLists) {
    auto* table = new PatternTable(stack_);
    table->setObjectName(kTableNames[list]);
    table->setAccessibleName(ListCaption(list));
    tables_[list] = table;
    stack_->addWidget(table);
    auto* name = new QListWidgetItem(ListCaption(list), chooser_);
    name->setForeground(ListColour(list));
    connect(table, &PatternTable::addRequested, this,
            [this, list](int row) { AskToAdd(list, row, QString()); });
    connect(table, &PatternTable::removeRequested, this,
            [this, list](int row) { AskToRemove(list, row); });
    connect(table, &PatternTable::patternTyped, this,
            [this, list](int row, const QString& text) { Typed(list, row, text); });
    connect(table, &PatternTable::patternEdited, this,
            [this, list](int row, const QString& before, const QString& after) {
              AskToSet(list, row, before, after);
            });
  }

  auto* add =
      Button("addButton", QString::fromUtf8("Dodaj wzorzec"), QString::fromUtf8("Dodaj wzorzec"));
  add->setToolTip(QString::fromUtf8("Enter na liście"));
  connect(add, &QPushButton::clicked, this, [this] {
    const std::size_t list = CurrentList();
    AskToAdd(list, tables_[list]->currentRow() + 1, QString());
  });
  auto* remove =
      Button("removeButton", QString::fromUtf8("Usuń"), QString::fromUtf8("Usuń wzorzec"));
  remove->setToolTip(QString::fromUtf8("Delete na liście"));
  connect(remove, &QPushButton::clicked, this, [this] {
    const std::size_t list = CurrentList();
    AskToRemove(list, tables_[list]->currentRow());
  });
  QToolButton* move = MenuButton("moveButton", QString::fromUtf8("Przenieś do…"),
                                 QString::fromUtf8("Przenieś wzorzec do innej listy"));
  for (std::size_t tab = 0; tab < kKeywordListCount; ++tab) {
    const std::size_t list = kShownLists[tab];
    QAction* action =
        move->menu()->addAction(ListCaption(list), this, [this, list] { AskToMove(list); });
    action->setShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + static_cast<int>(tab))));
    addAction(action);  // the shortcut works while the menu is closed
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addWidget(move);
  buttons->addStretch();
  auto* side = new QWidget;
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  chooser_->setCurrentRow(0);
  chooser_->setFixedHeight(chooser_->sizeHintForRow(0) * chooser_->count() +
                           2 * chooser_->frameWidth());
  column->addWidget(chooser_);
  column->addWidget(exclusionNote);
  column->addWidget(stack_, 1);
  column->addLayout(buttons);
  return side;
}

QWidget* KeywordEditor::BuildPreviewSide() {
  testTitle_ = new QLineEdit;
  testTitle_->setObjectName("testTitle");
  testTitle_->setAccessibleName(QString::fromUtf8("Tytuł do sprawdzenia"));
  testTitle_->setPlaceholderText(QString::fromUtf8("Wpisz tytuł, aby sprawdzić jego poziom"));
  connect(testTitle_, &QLineEdit::textChanged, this, &KeywordEditor::ShowPreview);
  changedOnly_ = new QCheckBox(QString::fromUtf8("Tylko tytuły, których poziom zmienia edycja"));
  changedOnly_->setObjectName("changedOnly");
  changedOnly_->setAccessibleName(changedOnly_->text());
  connect(changedOnly_, &QCheckBox::toggled, this, &KeywordEditor::ShowPreview);
  polishLetters_ = new QCheckBox(QString::fromUtf8("Wielkość polskich liter bez znaczenia"));
  polishLetters_->setObjectName("polishLetters");
  polishLetters_->setAccessibleName(polishLetters_->text());
  connect(polishLetters_, &QCheckBox::toggled, this, [this](bool on) {
    if (!preview_ || preview_->Keywords().polishLetters == on) return;
    const auto apply = [this](bool value) {
      preview_->SetPolishLetters(value);
      const QSignalBlocker quiet(polishLetters_);
      polishLetters_->setChecked(value);
      ShowReports();
      ShowPreview();
    };
    edits_.push(new PatternEdit(
        polishLetters_->text(), [apply, on] { apply(on); }, [apply, on] { apply(!on); }));
  });

  previewTable_ = new PreviewTable(this);
  connect(previewTable_, &QTableWidget::currentCellChanged, this, &KeywordEditor::ShowChosenTitle);

  chosenTitle_ = new QLineEdit;
  chosenTitle_->setObjectName("chosenTitle");
  chosenTitle_->setAccessibleName(QString::fromUtf8("Wybrany tytuł"));
  chosenTitle_->setReadOnly(true);
  chosenTitle_->setPlaceholderText(QString::fromUtf8("Wybierz tytuł w podglądzie i zaznacz tekst"));
  QToolButton* addChosen =
      MenuButton("addChosenButton", QString::fromUtf8("Zaznaczenie jako wzorzec do…"),
                 QString::fromUtf8("Dodaj zaznaczony tekst jako wzorzec do listy"));
  for (const std::size_t list : kShownLists) {
    addChosen->menu()->addAction(ListCaption(list), this, [this, list] { AddChosenText(list); });
  }
  QToolButton* pin = MenuButton("pinButton", QString::fromUtf8("Przypnij poziom…"),
                                QString::fromUtf8("Przypnij tytułowi poziom"));
  const std::pair<std::optional<std::uint8_t>, const char*> pinLevels[] = {
      {4, "ten tytuł: krytyczny"}, {3, "ten tytuł: bardzo wysoki"}, {2, "ten tytuł: wysoki"},
      {1, "ten tytuł: średni"},    {0, "ten tytuł: nigdy"},         {std::nullopt, "odepnij"}};
  for (const auto& [level, caption] : pinLevels) {
    pin->menu()->addAction(QString::fromUtf8(caption), this, [this, level = level] { Pin(level); });
  }

  auto* chosenRow = new QHBoxLayout;
  chosenRow->addWidget(chosenTitle_, 1);
  chosenRow->addWidget(addChosen);
  chosenRow->addWidget(pin);
  auto* side = new QWidget;
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(testTitle_);
  auto* options = new QHBoxLayout;
  options->addWidget(changedOnly_);
  options->addWidget(polishLetters_);
  options->addStretch();
  column->addLayout(options);
  column->addWidget(previewTable_, 1);
  column->addLayout(chosenRow);
  return side;
}

QWidget* KeywordEditor::BuildBottom() {
  save_ = Button("saveButton", QStringLiteral("Zapisz"), QString::fromUtf8("Zapisz listy"));
  connect(save_, &QPushButton::clicked, this, &KeywordEditor::Save);
  status_ = new QLabel;
  status_->setObjectName("statusLine");
  status_->setAccessibleName(QString::fromUtf8("Stan"));
  status_->setWordWrap(true);

  diskNotice_ = new QWidget;
  diskNotice_->setObjectName("diskNotice");
  auto* noticeText =
      new QLabel(QString::fromUtf8("Plik config.ini zmienił się na dysku, odkąd go wczytano."));
  auto* readAgain = Button("readAgainButton", QString::fromUtf8("Wczytaj ponownie"),
                           QString::fromUtf8("Wczytaj listy ponownie z pliku"));
  connect(readAgain, &QPushButton::clicked, this, &KeywordEditor::ReadAgain);
  auto* noticeRow = new QHBoxLayout(diskNotice_);
  noticeRow->setContentsMargins(0, 0, 0, 0);
  noticeRow->addWidget(noticeText, 1);
  noticeRow->addWidget(readAgain);
  diskNotice_->hide();

  auto* bottom = new QWidget;
  auto* column = new QVBoxLayout(bottom);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(diskNotice_);
  auto* row = new QHBoxLayout;
  row->addWidget(save_);
  row->addWidget(status_, 1);
  column->addLayout(row);
  return bottom;
}

void KeywordEditor::Open(std::vector<PreviewTitle> titles, bool showExcluded) {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  titles_ = std::move(titles);
  showExcluded_ = showExcluded;
  Load();
  PlaceInScreenCentre(*this);
  show();
}

void KeywordEditor::ReadAgain() { Load(); }

void KeywordEditor::Load() {
  onDisk_ = ReadKeywordLists(IniFile::Load(configFile_.toStdString()).ini);
  pins_.Read();
  Start(onDisk_);
  if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty()) {
    watcher_.removePaths(watched);
  }
  watcher_.addPath(QFileInfo(configFile_).absolutePath());
  if (QFileInfo::exists(configFile_)) watcher_.addPath(configFile_);
}

void KeywordEditor::Start(KeywordLists keywords) {
  preview_ = std::make_unique<KeywordPreview>(std::move(keywords), titles_, showExcluded_);
  edits_.clear();
  limitNote_.clear();
  diskNotice_->hide();
  {
    const QSignalBlocker quiet(polishLetters_);
    polishLetters_->setChecked(preview_->Keywords().polishLetters);
  }
  previewTable_->ShowTitles(*preview_);
  for (std::size_t list = 0; list < kKeywordListCount; ++list) ShowList(list);
  ShowReports();
  ShowPreview();
}

std::size_t KeywordEditor::CurrentList() const {
  return kShownLists[static_cast<std::size_t>(std::max(0, stack_->currentIndex()))];
}

void KeywordEditor::AskToAdd(std::size_t list, int row, const QString& text) {
  if (preview_->Keywords().lists[list].size() >= kMostPatterns) {
    limitNote_ = QString::fromUtf8("Lista „%1” ma już %2 wzorców: więcej program nie czyta.")
                     .arg(ListCaption(list))
                     .arg(kMostPatterns);
    ShowStatus();
    return;
  }
  edits_.push(new PatternEdit(
      QString::fromUtf8("Dodaj wzorzec"), [this, list, row, text] { InsertRow(list, row, text); },
      [this, list, row] { RemoveRow(list, row); }));
  chooser_->setCurrentRow(stack_->indexOf(tables_[list]));
  tables_[list]->setCurrentCell(row, PatternTable::kPatternColumn);
  if (text.isEmpty()) tables_[list]->editItem(tables_[list]->item(row, 0));
}

void KeywordEditor::AskToRemove(std::size_t list, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= preview_->Keywords().lists[list].size()) return;
  const QString text = FromWin1250(preview_->Pattern({list, static_cast<std::size_t>(row)}));
  edits_.push(new PatternEdit(
      QString::fromUtf8("Usuń wzorzec"), [this, list, row] { RemoveRow(list, row); },
      [this, list, row, text] { InsertRow(list, row, text); }));
}

void KeywordEditor::AskToMove(std::size_t to) {
  const std::size_t from = CurrentList();
  const int row = tables_[from]->currentRow();
  if (from == to || row < 0) return;
  if (preview_->Keywords().lists[to].size() >= kMostPatterns) {
    AskToAdd(to, 0, QString());  // tells why
    return;
  }
  const QString text = FromWin1250(preview_->Pattern({from, static_cast<std::size_t>(row)}));
  const int at = static_cast<int>(preview_->Keywords().lists[to].size());
  edits_.beginMacro(QString::fromUtf8("Przenieś wzorzec"));
  AskToRemove(from, row);
  edits_.push(new PatternEdit(
      QString(), [this, to, at, text] { InsertRow(to, at, text); },
      [this, to, at] { RemoveRow(to, at); }));
  edits_.endMacro();
  chooser_->setCurrentRow(stack_->indexOf(tables_[to]));
  tables_[to]->setCurrentCell(at, PatternTable::kPatternColumn);
}

void KeywordEditor::AskToSet(std::size_t list, int row, const QString& before,
                             const QString& after) {
  if (before == after) {
    Typed(list, row, after);
    return;
  }
  edits_.push(new PatternEdit(
      QString::fromUtf8("Zmień wzorzec"), [this, list, row, after] { SetRow(list, row, after); },
      [this, list, row, before] { SetRow(list, row, before); }));
}

void KeywordEditor::Typed(std::size_t list, int row, const QString& text) {
  const PatternPlace place{list, static_cast<std::size_t>(row)};
  if (row < 0 || place.row >= preview_->Keywords().lists[list].size()) return;
  const std::string pattern = ToWin1250(text);
  if (preview_->Pattern(place) == pattern) return;
  preview_->SetPattern(place, pattern);
  ShowReports();
  ShowPreview();
}

void KeywordEditor::SetRow(std::size_t list, int row, const QString& text) {
  preview_->SetPattern({list, static_cast<std::size_t>(row)}, ToWin1250(text));
  tables_[list]->ShowPattern(row, text);
  ShowReports();
  ShowPreview();
}

void KeywordEditor::InsertRow(std::size_t list, int row, const QString& text) {
  limitNote_.clear();
  preview_->InsertPattern({list, static_cast<std::size_t>(row)}, ToWin1250(text));
  ShowList(list);
  ShowReports();
  ShowPreview();
}

void KeywordEditor::RemoveRow(std::size_t list, int row) {
  limitNote_.clear();
  preview_->RemovePattern({list, static_cast<std::size_t>(row)});
  ShowList(list);
  ShowReports();
  ShowPreview();
}

void KeywordEditor::ShowList(std::size_t list) {
  PatternTable* table = tables_[list];
  const std::vector<PatternEntry>& patterns = preview_->Keywords().lists[list];
  {
    const QSignalBlocker quiet(table);
    table->setRowCount(static_cast<int>(patterns.size()));
  }
  for (std::size_t row = 0; row < patterns.size(); ++row) {
    table->ShowPattern(static_cast<int>(row), FromWin1250(patterns[row].text));
  }
  chooser_->item(stack_->indexOf(table))
      ->setText(QString::fromUtf8("%1 (%2)").arg(ListCaption(list)).arg(patterns.size()));
}

void KeywordEditor::ShowReports() {
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    for (std::size_t row = 0; row < preview_->Keywords().lists[list].size(); ++row) {
      tables_[list]->ShowReport(static_cast<int>(row), preview_->Report({list, row}),
                                FromWin1250(preview_->Pattern({list, row})));
    }
  }
}

void KeywordEditor::ShowPreview() {
  if (!preview_) return;
  std::optional<TitleVerdict> typed;
  if (!testTitle_->text().isEmpty()) typed = preview_->Judge(ToWin1250(testTitle_->text()));
  previewTable_->ShowVerdicts(*preview_, typed, testTitle_->text(), changedOnly_->isChecked());
  ShowStatus();
}

void KeywordEditor::ShowStatus() {
  if (!preview_) return;
  QStringList lines;
  QString pcreWords;
  const std::optional<PatternPlace> error = preview_->FirstError();
  if (error) {
    const PatternReport& report = preview_->Report(*error);
    const bool empty = preview_->Pattern(*error).empty();
    lines << QString::fromUtf8("„%1”, wiersz %2: %3. Takiego wzorca nie można zapisać.")
                 .arg(ListCaption(error->list))
                 .arg(error->row + 1)
                 .arg(PatternProblem(empty, report.errorCode, *report.error));
    if (!empty) pcreWords = PcreWords(*report.error);
  }
  if (!limitNote_.isEmpty()) lines << limitNote_;
  const std::vector<KeywordPin> broken = pins_.Broken(*preview_);
  if (!broken.empty()) {
    QStringList titles;
    for (const KeywordPin& pin : broken) titles << FromWin1250(pin.title);
    lines << QString::fromUtf8("Edycja zmienia poziom przypiętych tytułów: %1")
                 .arg(titles.join(QStringLiteral("; ")));
  }
  if (lines.isEmpty() && !edits_.isClean()) lines << QString::fromUtf8("Niezapisane zmiany.");
  status_->setText(lines.join(QLatin1Char('\n')));
  status_->setToolTip(pcreWords);
  QPalette colours = status_->palette();
  colours.setColor(QPalette::WindowText, error || !broken.empty() ? kProblemColour : Qt::black);
  status_->setPalette(colours);
  save_->setEnabled(!error);
  save_->setText(error ? QString::fromUtf8("Zapisz (popraw najpierw błędny wzorzec)")
                       : QStringLiteral("Zapisz"));
}

void KeywordEditor::ShowChosenTitle() {
  const std::optional<std::size_t> title = previewTable_->TitleOfRow(previewTable_->currentRow());
  chosenTitle_->setText(title ? FromWin1250(preview_->Titles()[*title].title) : testTitle_->text());
}

void KeywordEditor::AddChosenText(std::size_t list) {
  // A selection made by dragging or double-clicking takes the blank after the words as well,
  // and a pattern ending in it would miss the words before a comma or at the title's end.
  const QString chosen =
      (chosenTitle_->hasSelectedText() ? chosenTitle_->selectedText() : chosenTitle_->text())
          .trimmed();
  if (chosen.isEmpty()) return;
  AskToAdd(list, static_cast<int>(preview_->Keywords().lists[list].size()),
           FromWin1250(LiteralPattern(ToWin1250(chosen))));
}

// Without a level the title is unpinned.
void KeywordEditor::Pin(std::optional<std::uint8_t> level) {
  const std::string title = ToWin1250(chosenTitle_->text());
  if (title.empty()) return;
  if (const std::optional<QString> failure = pins_.Pin(title, level)) {
    QMessageBox::warning(this, QStringLiteral("Tekvino"), *failure);
  }
  ShowStatus();
}

// A file that cannot be read is not taken for a change: saving names it and why.
bool KeywordEditor::ListsChangedOnDisk() const {
  const LoadedIni loaded = IniFile::Load(configFile_.toStdString());
  return !loaded.error && ReadKeywordLists(loaded.ini) != onDisk_;
}

void KeywordEditor::CheckDisk() {
  // A save replaces the file, so it is watched anew each time.
  if (QFileInfo::exists(configFile_) && !watcher_.files().contains(configFile_)) {
    watcher_.addPath(configFile_);
  }
  diskNotice_->setVisible(ListsChangedOnDisk());
}

bool KeywordEditor::Save() {
  if (!preview_ || !preview_->Savable()) return false;
  if (ListsChangedOnDisk()) {
    diskNotice_->show();
    return false;
  }
  if (!pins_.Broken(*preview_).empty() &&
      QMessageBox::question(this, QStringLiteral("Tekvino"),
                            QString::fromUtf8("Zmiany zmieniają poziom przypiętych tytułów. "
                                              "Zapisać mimo to?")) != QMessageBox::Yes) {
    return false;
  }
  const KeywordLists edited = preview_->Keywords();
  if (const std::optional<QString> failure =
          UpdateIniFile(configFile_, [&edited](IniFile& ini) { WriteKeywordLists(ini, edited); })) {
    status_->setText(*failure);
    QMessageBox::warning(this, QStringLiteral("Tekvino"), *failure);
    return false;
  }
  onDisk_ = ReadKeywordLists(IniFile::Load(configFile_.toStdString()).ini);
  preview_->MarkSaved();
  edits_.setClean();
  CheckDisk();
  ShowPreview();
  emit listsSaved(edited);
  return true;
}

void KeywordEditor::closeEvent(QCloseEvent* event) {
  if (!edits_.isClean()) {
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Tekvino"), QString::fromUtf8("Zapisać zmiany?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !Save())) {
      event->ignore();
      return;
    }
    if (answer == QMessageBox::No) Start(onDisk_);
  }
  RememberGeometry();
  event->accept();
}

void KeywordEditor::RememberGeometry() {
  const QList<int> sizes = splitter_->sizes();
  UpdateIniFile(configFile_, [this, &sizes](IniFile& ini) {
    ini.SetValue(kGeometrySection, "Szerokosc", std::to_string(width()));
    ini.SetValue(kGeometrySection, "Wysokosc", std::to_string(height()));
    ini.SetValue(kGeometrySection, "Podzial", std::to_string(sizes.value(0)));
  });
}

}  // namespace tekvino
