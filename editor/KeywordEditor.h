// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoStack>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/ConfigWatch.h"
#include "editor/KeywordEditorLayout.h"
#include "editor/KeywordEdits.h"
#include "editor/PinnedTitles.h"
#include "engine/KeywordPreview.h"

namespace tekvino {

// The window "Słowa kluczowe i wykluczenia": the five pattern lists of config.ini, each named
// in its level's colour, written with a live preview over the titles of the last cycle. Every
// pattern is compiled as the cycle compiles it, on every keystroke, and each title's level is
// decided by the cycle's own LevelRule (KeywordPreview); a list that holds a pattern the cycle
// could not use cannot be saved. Saving writes the five sections and PolskieLitery through the
// same writer as every other setting and announces the lists, which the running program takes
// at once.
//
// Titles can be pinned with the level they must get; the pins are kept beside config.ini, an
// edit that breaks one is shown, and saving such an edit asks first.
class KeywordEditor : public QWidget {
  Q_OBJECT

 public:
  explicit KeywordEditor(QString configFile);
  ~KeywordEditor() override;

  // Reads the lists from config.ini and shows them over the titles; an open window only comes
  // to the front.
  void Open(std::vector<PreviewTitle> titles, bool showExcluded);
  // False when nothing was written: a pattern that cannot be used, a pin the user would not
  // break, lists changed on disk meanwhile, or a refused write (each said in the window).
  bool Save();
  // Reads config.ini again, dropping the edits.
  void ReadAgain();

  const KeywordPreview& Preview() const { return edits_.Preview(); }
  PatternTable& Table(std::size_t list) const { return *panes_.tables[list]; }
  QUndoStack& Edits() { return edits_.Stack(); }

 signals:
  void listsSaved(const tekvino::KeywordLists& keywords);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Wire();
  void Start(KeywordLists keywords);

  // The edits the window asks for, on the list shown or the row chosen.
  void AskToAdd(std::size_t list, int row, const QString& text);
  void AskToMove(std::size_t to);
  void TellListFull(std::size_t list);
  void Select(std::size_t list, int row);

  void ShowList(std::size_t list);
  void ShowReports();
  void ShowPreview();
  void ShowStatus();
  void ShowChosenTitle();
  void AddChosenText(std::size_t list);
  void Pin(std::optional<std::uint8_t> level);
  std::size_t CurrentList() const;

  ConfigWatch config_;
  PinnedTitles pins_;
  KeywordEdits edits_;
  std::vector<PreviewTitle> titles_;
  bool showExcluded_ = false;
  QString limitNote_;
  KeywordEditorPanes panes_;
};

}  // namespace tekvino
