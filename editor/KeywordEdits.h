// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/KeywordPreview.h"

class QWidget;

namespace tekvino {

// The keyword lists being edited, with the preview over them, and the edits to them, each
// undoable. An edit, done or undone, changes the preview first and then says what changed, for
// the window to show it.
class KeywordEdits : public QObject {
  Q_OBJECT

 public:
  KeywordEdits();

  // The lists over the titles, with no edits to undo.
  void Start(KeywordLists keywords, const std::vector<PreviewTitle>& titles, bool showExcluded);
  bool Started() const { return preview_ != nullptr; }
  // Only once started.
  KeywordPreview& Preview() const { return *preview_; }
  QUndoStack& Stack() { return stack_; }
  // Ctrl+Z takes the last edit back in the window, Ctrl+Shift+Z or Ctrl+Y does it again.
  void AddUndoKeys(QWidget& window);

  // Adding to a list that holds as many patterns as the program reads does nothing and
  // returns false; so does moving to one.
  bool Add(std::size_t list, int row, const QString& text);
  void Remove(std::size_t list, int row);
  bool Move(std::size_t from, int row, std::size_t to);
  // The row's edit once it ends: one edit from the text it began with.
  void Set(std::size_t list, int row, const QString& before, const QString& after);
  // A keystroke in a row being edited: the preview follows at once, the edit is taken by Set.
  void Type(std::size_t list, int row, const QString& text);
  void SetPolishLetters(bool on, const QString& caption);

 signals:
  void rowsChanged(std::size_t list);  // a row came or went
  void patternChanged(std::size_t list, int row, const QString& text);
  void polishLettersChanged(bool on);
  // The preview judged the titles and the patterns again.
  void judged();

 private:
  void SetRow(std::size_t list, int row, const QString& text);
  void InsertRow(std::size_t list, int row, const QString& text);
  void RemoveRow(std::size_t list, int row);
  void ApplyPolishLetters(bool on);
  bool Full(std::size_t list) const;

  std::unique_ptr<KeywordPreview> preview_;
  QUndoStack stack_;
};

}  // namespace tekvino
