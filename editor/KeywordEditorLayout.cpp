// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KeywordEditorLayout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "common/LevelColours.h"
#include "editor/LevelCaptions.h"
#include "editor/PatternTable.h"
#include "editor/PreviewTable.h"
#include "engine/ExclusionRule.h"

namespace tekvino {
namespace {

// Builds the window in three parts, the lists, the preview and the strip below, and returns
// pointers to the widgets that the editor will use. Two orders meet here: this array and
// panes.tables go by list number, while chooser rows, stack pages and menu entries go by place in
// kShownLists. Widgets are mostly made without a parent and get one when a layout or the splitter
// takes them in. Only what concerns the view alone is connected here: the chooser turns the stack
// and shows the exclusion note.
const char* const kTableNames[kKeywordListCount] = {
    "alert1Patterns", "alert2Patterns", "alert3Patterns", "alert4Patterns", "exclusionPatterns"};

// The level's colour as a square before the list's name, not as the colour of its words: the
// yellow of "średnie" can hardly be read on white. An exclusion gives its titles level 9 when
// they are shown at all.
QIcon ListSwatch(std::size_t list) {
  constexpr int kSide = 12;
  // Lists count from 0 and levels from 1: list 0 has level 1, list 3 has level 4. The exclusion
  // list has no level of its own and takes the one for excluded titles that are shown.
  const int level = list == kExclusionList ? kExcludedShownLevel : static_cast<int>(list) + 1;
  // The result is used without a check, so each level worked out above needs an entry in the
  // colour table.
  const QColor colour = QColor::fromRgb(ColoursOfLevel(level)->mark);
  QPixmap swatch(kSide, kSide);
  swatch.fill(colour);
  QPainter painter(&swatch);
  painter.setPen(colour.darker(160));
  // With a pen one pixel wide, drawRect reaches one pixel past the given size. Passing 11 puts the
  // right and bottom edges on pixel 11, the last of the 12.
  painter.drawRect(0, 0, kSide - 1, kSide - 1);
  return QIcon(swatch);
}

// The accessible name is given apart from the caption because a short caption such as "Usuń" does
// not say what is removed.
QPushButton* NamedButton(const char* name, const QString& caption, const QString& accessibleName) {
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
  // A click opens the menu at once; the button has no action of its own.
  button->setPopupMode(QToolButton::InstantPopup);
  // setMenu does not take ownership, so the button is made the menu's parent and deletes it.
  button->setMenu(new QMenu(button));
  return button;
}

// An action for every list, in the chooser's order.
void AddListActions(QMenu& menu) {
  for (const std::size_t list : kShownLists) {
    // The number is stored as std::size_t, the type the editor asks for when it reads the data
    // back.
    menu.addAction(ListCaption(list))->setData(QVariant::fromValue(list));
  }
}

QWidget* ListSide(QWidget& window, KeywordEditorPanes& panes) {
  // Five names that share their first words do not fit side by side as tabs: they stand one
  // under another, each whole.
  panes.chooser = new QListWidget;
  panes.chooser->setObjectName("listChooser");
  panes.chooser->setAccessibleName(QString::fromUtf8("Listy wzorców"));
  panes.stack = new QStackedWidget;
  panes.stack->setObjectName("listStack");
  // A chooser row can serve as a stack index only because the loop below adds one of each, in the
  // same order.
  QObject::connect(panes.chooser, &QListWidget::currentRowChanged, panes.stack,
                   &QStackedWidget::setCurrentIndex);
  // People take an exclusion for a way to drop an alert; it keeps the alert, only lower.
  auto* exclusionNote = new QLabel(QString::fromUtf8(
      "Wykluczenie nie usuwa alertu ze słowem kluczowym, tylko obniża go do informacyjnego "
      "(albo do poziomu 9, gdy zaznaczono „Pokaż alerty pominięte przez wykluczenie”); to, "
      "czy się pokaże, zależy wtedy od poziomów wybranych dla kanału."));
  exclusionNote->setObjectName("exclusionNote");
  exclusionNote->setWordWrap(true);
  exclusionNote->hide();
  QObject::connect(
      panes.chooser, &QListWidget::currentRowChanged, exclusionNote, [exclusionNote](int row) {
        // The row is -1 when nothing is current, so it is tested before it is used as an index.
        exclusionNote->setVisible(row >= 0 &&
                                  kShownLists[static_cast<std::size_t>(row)] == kExclusionList);
      });
  for (const std::size_t list : kShownLists) {
    auto* table = new PatternTable(panes.stack);
    table->setObjectName(kTableNames[list]);
    table->setAccessibleName(ListCaption(list));
    // Stored by list number although the page is added in shown order: the first round fills
    // tables[3] and makes page 0.
    panes.tables[list] = table;
    panes.stack->addWidget(table);
    // Giving the chooser as parent appends the item to it and leaves the item in its ownership.
    auto* name = new QListWidgetItem(ListCaption(list), panes.chooser);
    name->setIcon(ListSwatch(list));
  }

  panes.add = NamedButton("addButton", QString::fromUtf8("Dodaj wzorzec"),
                          QString::fromUtf8("Dodaj wzorzec"));
  panes.add->setToolTip(QString::fromUtf8("Enter na liście"));
  panes.remove =
      NamedButton("removeButton", QString::fromUtf8("Usuń"), QString::fromUtf8("Usuń wzorzec"));
  panes.remove->setToolTip(QString::fromUtf8("Delete na liście"));
  QToolButton* move = MenuButton("moveButton", QString::fromUtf8("Przenieś do…"),
                                 QString::fromUtf8("Przenieś wzorzec do innej listy"));
  panes.moveMenu = move->menu();
  AddListActions(*panes.moveMenu);
  for (int tab = 0; tab < panes.moveMenu->actions().size(); ++tab) {
    QAction* action = panes.moveMenu->actions().at(tab);
    // The digit keys have consecutive codes, so tab 0 gives Alt+1 and tab 4 gives Alt+5. The
    // numbers follow the shown order, not the list number: Alt+1 moves to list 3.
    action->setShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + tab)));
    window.addAction(action);  // the shortcut works while the menu is closed
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(panes.add);
  buttons->addWidget(panes.remove);
  buttons->addWidget(move);
  buttons->addStretch();
  auto* side = new QWidget;
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  // Done once all rows and pages exist and the connections are made, so the stack and the note
  // follow this first choice too.
  panes.chooser->setCurrentRow(0);
  // Tall enough for every row without scrolling. With rows of 20 pixels and a frame of 1, five
  // lists need 5 * 20 + 2 * 1 = 102. The items must be there already, since the height is taken
  // from row 0.
  panes.chooser->setFixedHeight(panes.chooser->sizeHintForRow(0) * panes.chooser->count() +
                                2 * panes.chooser->frameWidth());
  column->addWidget(panes.chooser);
  column->addWidget(exclusionNote);
  // The tables take all the spare height; the chooser, the note and the buttons keep theirs.
  column->addWidget(panes.stack, 1);
  column->addLayout(buttons);
  return side;
}

QWidget* PreviewSide(QWidget& window, KeywordEditorPanes& panes) {
  panes.testTitle = new QLineEdit;
  panes.testTitle->setObjectName("testTitle");
  panes.testTitle->setAccessibleName(QString::fromUtf8("Tytuł do sprawdzenia"));
  panes.testTitle->setPlaceholderText(QString::fromUtf8("Wpisz tytuł, aby sprawdzić jego poziom"));
  panes.changedOnly =
      new QCheckBox(QString::fromUtf8("Tylko tytuły, których poziom zmienia edycja"));
  panes.changedOnly->setObjectName("changedOnly");
  panes.changedOnly->setAccessibleName(panes.changedOnly->text());
  panes.polishLetters = new QCheckBox(QString::fromUtf8("Wielkość polskich liter bez znaczenia"));
  panes.polishLetters->setObjectName("polishLetters");
  panes.polishLetters->setAccessibleName(panes.polishLetters->text());
  panes.previewTable = new PreviewTable(&window);

  panes.chosenTitle = new QLineEdit;
  panes.chosenTitle->setObjectName("chosenTitle");
  panes.chosenTitle->setAccessibleName(QString::fromUtf8("Wybrany tytuł"));
  // Text in a read-only line can still be selected, which is how part of a title is picked as a
  // pattern.
  panes.chosenTitle->setReadOnly(true);
  panes.chosenTitle->setPlaceholderText(
      QString::fromUtf8("Wybierz tytuł w podglądzie i zaznacz tekst"));
  QToolButton* addChosen =
      MenuButton("addChosenButton", QString::fromUtf8("Zaznaczenie jako wzorzec do…"),
                 QString::fromUtf8("Dodaj zaznaczony tekst jako wzorzec do listy"));
  panes.addChosenMenu = addChosen->menu();
  AddListActions(*panes.addChosenMenu);
  QToolButton* pin = MenuButton("pinButton", QString::fromUtf8("Przypnij poziom…"),
                                QString::fromUtf8("Przypnij tytułowi poziom"));
  panes.pinMenu = pin->menu();
  // The level is optional so that "never", which is level 0, stays distinct from unpinning, which
  // has no level.
  const std::pair<std::optional<int>, const char*> pinLevels[] = {
      {4, "ten tytuł: krytyczny"}, {3, "ten tytuł: bardzo wysoki"}, {2, "ten tytuł: wysoki"},
      {1, "ten tytuł: średni"},    {0, "ten tytuł: nigdy"},         {std::nullopt, "odepnij"}};
  for (const auto& [level, caption] : pinLevels) {
    QAction* action = panes.pinMenu->addAction(QString::fromUtf8(caption));
    // Tests whether there is a level, not whether it is zero, so 0 gets its data. The last entry
    // is left without any, and the editor takes that as unpinning.
    if (level) action->setData(*level);
  }

  auto* chosenRow = new QHBoxLayout;
  chosenRow->addWidget(panes.chosenTitle, 1);
  chosenRow->addWidget(addChosen);
  chosenRow->addWidget(pin);
  auto* side = new QWidget;
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(panes.testTitle);
  auto* options = new QHBoxLayout;
  options->addWidget(panes.changedOnly);
  options->addWidget(panes.polishLetters);
  options->addStretch();
  column->addLayout(options);
  column->addWidget(panes.previewTable, 1);
  column->addLayout(chosenRow);
  return side;
}

QWidget* Bottom(KeywordEditorPanes& panes) {
  panes.save =
      NamedButton("saveButton", QStringLiteral("Zapisz"), QString::fromUtf8("Zapisz listy"));
  panes.status = new QLabel;
  panes.status->setObjectName("statusLine");
  panes.status->setAccessibleName(QString::fromUtf8("Stan"));
  panes.status->setWordWrap(true);

  // The text and its button share one widget, so showing or hiding the notice takes the button
  // along.
  panes.diskNotice = new QWidget;
  panes.diskNotice->setObjectName("diskNotice");
  auto* noticeText =
      new QLabel(QString::fromUtf8("Plik config.ini zmienił się na dysku, odkąd go wczytano."));
  panes.readAgain = NamedButton("readAgainButton", QString::fromUtf8("Wczytaj ponownie"),
                                QString::fromUtf8("Wczytaj listy ponownie z pliku"));
  auto* noticeRow = new QHBoxLayout(panes.diskNotice);
  noticeRow->setContentsMargins(0, 0, 0, 0);
  noticeRow->addWidget(noticeText, 1);
  noticeRow->addWidget(panes.readAgain);
  // A child hidden explicitly stays hidden when its window is shown, so the notice does not appear
  // with the first opening.
  panes.diskNotice->hide();

  auto* bottom = new QWidget;
  auto* column = new QVBoxLayout(bottom);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(panes.diskNotice);
  auto* row = new QHBoxLayout;
  row->addWidget(panes.save);
  row->addWidget(panes.status, 1);
  column->addLayout(row);
  return bottom;
}

}  // namespace

QString ListCaption(std::size_t list) {
  // Captions are indexed by level, one above the list number: list 0 takes entry 1.
  return list == kExclusionList ? QStringLiteral("Wykluczenia")
                                : QString::fromUtf8(LevelCaptions()[list + 1].text);
}

// The returned pointers own nothing: the widgets belong to the window and live as long as it does.
// Each helper fills its share of the panes, which start out null.
KeywordEditorPanes LayOutKeywordEditor(QWidget& window) {
  KeywordEditorPanes panes{};
  panes.splitter = new QSplitter(Qt::Horizontal, &window);
  panes.splitter->setObjectName("splitter");
  panes.splitter->addWidget(ListSide(window, panes));
  panes.splitter->addWidget(PreviewSide(window, panes));
  panes.splitter->setStretchFactor(1, 1);  // a wider window widens the titles, not the patterns
  auto* column = new QVBoxLayout(&window);
  column->addWidget(panes.splitter, 1);
  column->addWidget(Bottom(panes));
  return panes;
}

}  // namespace tekvino
