// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QUndoStack>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "editor/PinnedTitles.h"
#include "engine/KeywordPreview.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolButton;

namespace tekvino {

class PatternTable;
class PreviewTable;

// The window "Słowa kluczowe i wykluczenia": the five pattern lists of config.ini, each a tab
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

  const KeywordPreview& Preview() const { return *preview_; }
  PatternTable& Table(std::size_t list) const { return *tables_[list]; }
  QUndoStack& Edits() { return edits_; }

 signals:
  void listsSaved(const tekvino::KeywordLists& keywords);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildListSide();
  QWidget* BuildPreviewSide();
  QWidget* BuildBottom();
  void Load();
  void Start(KeywordLists keywords);

  // The edits, each undoable.
  void AskToAdd(std::size_t list, int row, const QString& text);
  void AskToRemove(std::size_t list, int row);
  void AskToMove(std::size_t to);
  void AskToSet(std::size_t list, int row, const QString& before, const QString& after);
  // What the edits do to the lists, the preview and the window.
  void SetRow(std::size_t list, int row, const QString& text);
  void InsertRow(std::size_t list, int row, const QString& text);
  void RemoveRow(std::size_t list, int row);

  void Typed(std::size_t list, int row, const QString& text);
  void ShowList(std::size_t list);
  void ShowReports();
  void ShowPreview();
  void ShowStatus();
  void ShowChosenTitle();
  void AddChosenText(std::size_t list);
  void Pin(std::optional<std::uint8_t> level);
  void CheckDisk();
  bool ListsChangedOnDisk() const;
  void RememberGeometry();
  std::size_t CurrentList() const;

  const QString configFile_;
  std::unique_ptr<KeywordPreview> preview_;
  std::vector<PreviewTitle> titles_;
  bool showExcluded_ = false;
  KeywordLists onDisk_;  // as config.ini held them when last read or written
  PinnedTitles pins_;
  QUndoStack edits_;
  QFileSystemWatcher watcher_;
  QString limitNote_;

  QSplitter* splitter_ = nullptr;
  QListWidget* chooser_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  std::array<PatternTable*, kKeywordListCount> tables_{};
  QLineEdit* testTitle_ = nullptr;
  QCheckBox* changedOnly_ = nullptr;
  QCheckBox* polishLetters_ = nullptr;
  PreviewTable* previewTable_ = nullptr;
  QLineEdit* chosenTitle_ = nullptr;
  QPushButton* save_ = nullptr;
  QLabel* status_ = nullptr;
  QWidget* diskNotice_ = nullptr;
};

}  // namespace tekvino
