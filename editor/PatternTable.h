// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

namespace tekvino {

struct PatternReport;

// One list of the keyword editor: a pattern per row, edited in place, with how many preview
// titles it catches and what is wrong with it. Enter adds a row below the current one, Delete
// removes the current one; the editor decides what happens.
class PatternTable : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kPatternColumn = 0;
  static constexpr int kCatchesColumn = 1;
  static constexpr int kNoteColumn = 2;

  explicit PatternTable(QWidget* parent);

  // The row's pattern text as shown; signals are not sent for it.
  void ShowPattern(int row, const QString& text);
  // The count and the note on the pattern as it stands, typed so far or not; an error or a
  // runaway pattern marks the row red, a warning grey.
  void ShowReport(int row, const PatternReport& report, const QString& pattern);

 signals:
  void addRequested(int row);  // the new row's index
  void removeRequested(int row);
  // Every keystroke in a row being edited, and the edit once it ends.
  void patternTyped(int row, const QString& text);
  void patternEdited(int row, const QString& before, const QString& after);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString editStart_;  // the row's text when its edit began
};

}  // namespace tekvino
