// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>
#include <array>
#include <optional>
#include <vector>

namespace tekvino {

class KeywordPreview;
struct TitleVerdict;

// The keyword editor's preview: a row per title, with a stripe in the bar colour of the level
// the lists as edited give it, the feed's label, the title with the deciding pattern's match
// highlighted, the level in words on its bar colour and the patterns that match. The first row
// is the title the user typed, hidden while there is none.
//
// The columns are as wide as their texts while the window has room for them, the title taking
// all that is left; a text cut for want of room is whole in the cell's tooltip.
class PreviewTable : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kStripeColumn = 0;
  static constexpr int kFeedColumn = 1;
  static constexpr int kTitleColumn = 2;
  static constexpr int kLevelColumn = 3;
  static constexpr int kPatternColumn = 4;
  static constexpr int kColumnCount = 5;
  // Where the title's highlighted match starts and ends, in characters.
  static constexpr int kMatchStartRole = Qt::UserRole;
  static constexpr int kMatchEndRole = Qt::UserRole + 1;

  explicit PreviewTable(QWidget* parent);

  // A row for the typed title and each of the preview's titles, in their order.
  void ShowTitles(const KeywordPreview& preview);
  // Every row's verdict; only titles whose level the edit changes when changedOnly.
  void ShowVerdicts(const KeywordPreview& preview, const std::optional<TitleVerdict>& typed,
                    const QString& typedTitle, bool changedOnly);
  // The preview's title of the row; empty for the typed one.
  std::optional<std::size_t> TitleOfRow(int row) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowVerdict(int row, const KeywordPreview& preview, const TitleVerdict& verdict);
  void SetCellText(int row, int column, const QString& text);
  void FitColumns();
  int WantedWidth(int column) const;
  int FitSideColumn(int column, int room);

  // The column width each cell's text needs, column by column.
  std::array<std::vector<int>, kColumnCount> textWidths_;
};

}  // namespace tekvino
