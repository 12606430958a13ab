// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KeywordEdits.h"

#include <QAction>
#include <QKeySequence>
#include <functional>
#include <utility>

#include "common/QtText.h"

namespace tekvino {
namespace {

// One undoable edit: what it does, and what takes it back.
class PatternEdit : public QUndoCommand {
 public:
  PatternEdit(const QString& text, std::function<void()> doIt, std::function<void()> undoIt)
      : QUndoCommand(text), do_(std::move(doIt)), undo_(std::move(undoIt)) {}

  // The stack calls this when the edit is pushed, so doing an edit and redoing it take the same
  // path.
  void redo() override { do_(); }
  void undo() override { undo_(); }

 private:
  std::function<void()> do_;
  std::function<void()> undo_;
};

}  // namespace

KeywordEdits::KeywordEdits() = default;

// The history is cleared along with the old preview, since its steps name rows of lists that are
// gone. Clearing also leaves the stack clean. The other edits need a preview, so this has to run
// before them.
void KeywordEdits::Start(KeywordLists keywords, const std::vector<PreviewTitle>& titles,
                         bool showExcluded) {
  preview_ = std::make_unique<KeywordPreview>(std::move(keywords), titles, showExcluded);
  stack_.clear();
}

void KeywordEdits::AddUndoKeys(QWidget& window) {
  QAction* undo = stack_.createUndoAction(&window, QString::fromUtf8("Cofnij"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo = stack_.createRedoAction(&window, QString::fromUtf8("Ponów"));
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The actions belong to no menu here; adding them to the window is what makes their shortcuts
  // work.
  window.addActions({undo, redo});
}

bool KeywordEdits::Full(std::size_t list) const {
  return preview_->Keywords().lists[list].size() >= kMostPatterns;
}

// The steps keep copies of the list, row and text because they outlive this call. The row may be
// at most the list's length and is not checked here.
bool KeywordEdits::Add(std::size_t list, int row, const QString& text) {
  if (Full(list)) return false;
  stack_.push(new PatternEdit(
      QString::fromUtf8("Dodaj wzorzec"), [this, list, row, text] { InsertRow(list, row, text); },
      [this, list, row] { RemoveRow(list, row); }));
  return true;
}

void KeywordEdits::Remove(std::size_t list, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= preview_->Keywords().lists[list].size()) return;
  // Read before the push, which removes the row at once; undoing needs the text to put it back.
  const QString text = FromWin1250(preview_->Pattern({list, static_cast<std::size_t>(row)}));
  stack_.push(new PatternEdit(
      QString::fromUtf8("Usuń wzorzec"), [this, list, row] { RemoveRow(list, row); },
      [this, list, row, text] { InsertRow(list, row, text); }));
}

// The removal and the insertion form one macro, so a single undo takes back both, the insertion
// first. The lists must differ: the target row is counted before the removal, so within one list
// of 3 it would be 3 when only 2 are left. AskToMove rules that out.
bool KeywordEdits::Move(std::size_t from, int row, std::size_t to) {
  if (Full(to)) return false;
  const QString text = FromWin1250(preview_->Pattern({from, static_cast<std::size_t>(row)}));
  const int at = static_cast<int>(preview_->Keywords().lists[to].size());
  stack_.beginMacro(QString::fromUtf8("Przenieś wzorzec"));
  Remove(from, row);
  stack_.push(new PatternEdit(
      QString(), [this, to, at, text] { InsertRow(to, at, text); },
      [this, to, at] { RemoveRow(to, at); }));
  stack_.endMacro();
  return true;
}

void KeywordEdits::Set(std::size_t list, int row, const QString& before, const QString& after) {
  // Typing may already have put other text into the preview. When the editing ends where it began,
  // the text is put back without an undo step.
  if (before == after) {
    Type(list, row, after);
    return;
  }
  // The old text has to come from the caller, because by now the preview may hold what was typed.
  stack_.push(new PatternEdit(
      QString::fromUtf8("Zmień wzorzec"), [this, list, row, after] { SetRow(list, row, after); },
      [this, list, row, before] { SetRow(list, row, before); }));
}

// Leaves the undo stack alone and sends no patternChanged. Text that equals the stored pattern is
// not judged again.
void KeywordEdits::Type(std::size_t list, int row, const QString& text) {
  const PatternPlace place{list, static_cast<std::size_t>(row)};
  if (row < 0 || place.row >= preview_->Keywords().lists[list].size()) return;
  std::string pattern = ToWin1250(text);
  if (preview_->Pattern(place) == pattern) return;
  preview_->SetPattern(place, std::move(pattern));
  emit judged();
}

void KeywordEdits::SetPolishLetters(bool on, const QString& caption) {
  if (preview_->Keywords().polishLetters == on) return;
  // Undoing can simply apply the opposite value, since a step is pushed only when the value really
  // changes.
  stack_.push(new PatternEdit(
      caption, [this, on] { ApplyPolishLetters(on); }, [this, on] { ApplyPolishLetters(!on); }));
}

void KeywordEdits::SetRow(std::size_t list, int row, const QString& text) {
  preview_->SetPattern({list, static_cast<std::size_t>(row)}, ToWin1250(text));
  emit patternChanged(list, row, text);
  emit judged();
}

// rowsChanged goes out before judged: the table must have its new row before the reports are
// written into the rows.
void KeywordEdits::InsertRow(std::size_t list, int row, const QString& text) {
  preview_->InsertPattern({list, static_cast<std::size_t>(row)}, ToWin1250(text));
  emit rowsChanged(list);
  emit judged();
}

void KeywordEdits::RemoveRow(std::size_t list, int row) {
  preview_->RemovePattern({list, static_cast<std::size_t>(row)});
  emit rowsChanged(list);
  emit judged();
}

// The preview changes first, so whoever hears either signal already finds the new setting in it.
void KeywordEdits::ApplyPolishLetters(bool on) {
  preview_->SetPolishLetters(on);
  emit polishLettersChanged(on);
  emit judged();
}

}  // namespace tekvino
