// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstddef>

#include "engine/KeywordLists.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QWidget;

namespace tekvino {

class PatternTable;
class PreviewTable;

// The lists as the chooser shows them, most important first.
inline constexpr std::array<std::size_t, kKeywordListCount> kShownLists = {3, 2, 1, 0,
                                                                           kExclusionList};

// A list's name as the keyword editor shows it: its level's caption, or "Wykluczenia".
QString ListCaption(std::size_t list);

// The keyword editor's widgets as they stand in its window: the lists on the left, the preview
// over the titles on the right, saving and what the window has to say below. The window fills
// them and hears them; the menus' actions carry what they stand for as their data.
struct KeywordEditorPanes {
  QSplitter* splitter;
  QListWidget* chooser;  // a row per list, in kShownLists' order
  QStackedWidget* stack;
  std::array<PatternTable*, kKeywordListCount> tables;  // by list
  QPushButton* add;
  QPushButton* remove;
  QMenu* moveMenu;  // the list to move to
  QLineEdit* testTitle;
  QCheckBox* changedOnly;
  QCheckBox* polishLetters;
  PreviewTable* previewTable;
  QLineEdit* chosenTitle;
  QMenu* addChosenMenu;  // the list to add to
  QMenu* pinMenu;        // the level to pin, none to unpin
  QPushButton* save;
  QLabel* status;
  QWidget* diskNotice;
  QPushButton* readAgain;
};

// Builds the panes into the window, with the shortcuts Alt+1 to Alt+5 for moving a pattern.
KeywordEditorPanes LayOutKeywordEditor(QWidget& window);

}  // namespace tekvino
