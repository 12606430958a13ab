// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/FeedTree.h"

#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <array>

#include "common/QtText.h"
#include "common/WebUrl.h"
#include "editor/CheckBoxStyle.h"
#include "editor/LevelCaptions.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

// Shows every feed once under each alert level and turns the ticks back into entries. ShowFeeds
// builds the rows, giving each the index of its feed, and Entries uses that index to gather one
// feed's ticks from all the levels, whatever order sorting has left. Entries store the levels not
// wanted, so a tick means the absence of a level. Changes made by code run with the tree's signals
// blocked, because a changed level box otherwise sets all the boxes under it. Sorting happens on a
// header click and after a rebuild.
const std::array<LevelCaption, kEditorLevelCount>& kLevelCaptions = LevelCaptions();

const QColor kLineColour(0x69, 0x69, 0x69);
constexpr int kRowHeight = 34;
constexpr int kTickColumnWidth = 70;
constexpr int kHeaderHeight = 22;
// Feed indices start at 0, so -1 can never be one.
constexpr int kNoFeed = -1;

// One row of the tree. Level rows stand for no feed; the text is kept in Windows-1250, the
// order the rows are sorted in.
class Row : public QTreeWidgetItem {
 public:
  // The level indexes the caption table and must lie within it; the row takes its colour from
  // there. Leaving out the selectable flag keeps the row from being selected, though its box can
  // still be ticked.
  Row(int level, int feed, std::string text) : level_(level), feed_(feed), text_(std::move(text)) {
    setText(FeedTree::kTextColumn, FromWin1250(text_));
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // The tree uses uniform row heights, so every row asks for the same one. The width is 0
    // because the column's width is fixed elsewhere.
    setSizeHint(FeedTree::kTickColumn, QSize(0, kRowHeight));
    setBackground(FeedTree::kTickColumn, kLevelCaptions[static_cast<std::size_t>(level)].colour);
  }

  int Level() const { return level_; }
  int Feed() const { return feed_; }
  const std::string& Text() const { return text_; }
  bool Ticked() const { return checkState(FeedTree::kTickColumn) == Qt::Checked; }

  // By ticks, an unticked row comes before a ticked one, and two alike are equal, as a sort
  // requires. By text, ASCII case is ignored. The sort column is read from the tree, so the row
  // must be in one.
  bool operator<(const QTreeWidgetItem& other) const override {
    const auto& row = static_cast<const Row&>(other);
    if (treeWidget()->sortColumn() == FeedTree::kTickColumn) return !Ticked() && row.Ticked();
    return CompareIgnoringAsciiCase(text_, row.text_) < 0;
  }

 private:
  int level_;
  int feed_;
  std::string text_;
};

// An unchecked cast: every item put into this tree must be a Row.
const Row& AsRow(const QTreeWidgetItem* item) { return *static_cast<const Row*>(item); }

void SetTicked(QTreeWidgetItem* item, bool ticked) {
  item->setCheckState(FeedTree::kTickColumn, ticked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

FeedTree::FeedTree(const QString& imagesFolder, QWidget* parent) : QTreeWidget(parent) {
  setObjectName("feedTree");
  setStyle(new CheckBoxStyle(QDir(imagesFolder).filePath("checkboxes.png"), this));
  setColumnCount(2);
  setHeaderLabels({QString(), QStringLiteral("Alert")});
  setUniformRowHeights(true);
  setAnimated(true);
  setSelectionMode(NoSelection);
  setFrameShape(NoFrame);
  setIconSize(QSize(16, 16));

  QFont rows(QStringLiteral("Trebuchet MS"));
  rows.setPixelSize(16);
  setFont(rows);
  QHeaderView* top = header();
  QFont captions = rows;
  captions.setPixelSize(13);
  top->setFont(captions);
  top->setFixedHeight(kHeaderHeight);
  top->setSectionsClickable(true);
  top->setSortIndicatorShown(true);
  // No column shows the arrow until the first click, matching sortColumn_ at -1.
  top->setSortIndicator(-1, Qt::AscendingOrder);
  top->setStretchLastSection(true);
  top->setSectionResizeMode(kTickColumn, QHeaderView::Fixed);
  top->resizeSection(kTickColumn, kTickColumnWidth);
  // Only left clicks reach here: the header ignores the other buttons.
  connect(top, &QHeaderView::sectionClicked, this, &FeedTree::SortByColumn);
  // Also fires for changes made by code, hence the signal blockers in ShowFeeds and
  // TickFeedsOfLevel.
  connect(this, &QTreeWidget::itemChanged, this, &FeedTree::TickFeedsOfLevel);
}

void FeedTree::ShowFeeds(const std::vector<FeedEntry>& feeds) {
  // Keeps the ticks set below from reaching TickFeedsOfLevel while the tree is half built.
  const QSignalBlocker quiet(this);
  setUpdatesEnabled(false);
  clear();
  for (int level = 0; level < static_cast<int>(kEditorLevelCount); ++level) {
    auto* levelRow =
        new Row(level, kNoFeed,
                ToWin1250(QString::fromUtf8(kLevelCaptions[static_cast<std::size_t>(level)].text)));
    QFont bold = font();
    bold.setBold(true);
    levelRow->setFont(kTextColumn, bold);
    SetTicked(levelRow, false);
    addTopLevelItem(levelRow);
    // The same index is used under each level, which lets Entries bring a feed's rows together
    // again.
    for (int feed = 0; feed < static_cast<int>(feeds.size()); ++feed) {
      const FeedEntry& entry = feeds[static_cast<std::size_t>(feed)];
      auto* feedRow = new Row(level, feed, entry.Address());
      SetTicked(feedRow, !entry.Unwanted(level));
      if (!WebUrlFromText(FromWin1250(entry.Address()))) {
        MarkWithWarning(feedRow, QString::fromUtf8("To nie jest adres http ani https: ten kanał "
                                                   "nie będzie pobierany."));
      }
      levelRow->addChild(feedRow);
    }
  }
  // At -1 no column has been chosen, and the feeds keep the order given.
  if (sortColumn_ >= 0) sortItems(sortColumn_, sortOrder_);
  expandAll();
  setUpdatesEnabled(true);
}

void FeedTree::MarkPagesWithoutFeeds(const std::vector<std::string>& addresses) {
  for (int level = 0; level < static_cast<int>(kEditorLevelCount); ++level) {
    for (const std::string& address : addresses) {
      // Addresses no longer in the tree find no row and are passed over.
      if (QTreeWidgetItem* row = FeedRow(level, address)) {
        MarkWithWarning(row, QString::fromUtf8("To strona WWW, nie kanał, i nie wskazuje żadnego "
                                               "kanału RSS ani Atom."));
      }
    }
  }
}

void FeedTree::MarkWithWarning(QTreeWidgetItem* row, const QString& why) const {
  row->setIcon(kTextColumn, style()->standardIcon(QStyle::SP_MessageBoxWarning));
  row->setToolTip(kTextColumn, why);
}

// First gathers the unticked levels by feed index, then walks the first level's rows for the
// order. With feeds A (0) and B (1) sorted as B, A, and A unticked at level 2, unwanted[0] holds 2
// and unwanted[1] is empty; the result is B with no digits, then A with level 2.
std::vector<FeedEntry> FeedTree::Entries() const {
  if (topLevelItemCount() == 0) return {};
  const QTreeWidgetItem* first = topLevelItem(0);
  // Each feed's unwanted levels in the order the level rows stand.
  std::vector<std::vector<int>> unwanted(static_cast<std::size_t>(first->childCount()));
  for (int i = 0; i < topLevelItemCount(); ++i) {
    const QTreeWidgetItem* levelRow = topLevelItem(i);
    for (int j = 0; j < levelRow->childCount(); ++j) {
      const Row& row = AsRow(levelRow->child(j));
      // In range because each level has one row for each feed, with indices from 0 to the count
      // less one.
      if (!row.Ticked()) unwanted[static_cast<std::size_t>(row.Feed())].push_back(row.Level());
    }
  }
  std::vector<FeedEntry> entries;
  entries.reserve(unwanted.size());
  for (int j = 0; j < first->childCount(); ++j) {
    const Row& row = AsRow(first->child(j));
    entries.push_back(
        EntryWithUnwantedLevels(row.Text(), unwanted[static_cast<std::size_t>(row.Feed())]));
  }
  return entries;
}

void FeedTree::SortByColumn(int column) {
  // Only a repeated click turns the order round. Another column takes over the current direction:
  // after a descending sort by text, a first click on the ticks sorts descending too.
  if (column == sortColumn_) {
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  }
  sortColumn_ = column;
  sortItems(sortColumn_, sortOrder_);
}

// Searched by level number, because sorting moves the level rows and a position says nothing of
// the level. Null before the first ShowFeeds.
QTreeWidgetItem* FeedTree::LevelRow(int level) const {
  for (int i = 0; i < topLevelItemCount(); ++i) {
    if (AsRow(topLevelItem(i)).Level() == level) return topLevelItem(i);
  }
  return nullptr;
}

QTreeWidgetItem* FeedTree::FeedRow(int level, const std::string& address) const {
  const QTreeWidgetItem* levelRow = LevelRow(level);
  // A missing level row ends the loop at once, and the result is null.
  for (int j = 0; levelRow && j < levelRow->childCount(); ++j) {
    if (AsRow(levelRow->child(j)).Text() == address) return levelRow->child(j);
  }
  return nullptr;
}

void FeedTree::TickFeedsOfLevel(QTreeWidgetItem* item, int column) {
  // Feed rows stop here, so ticking one never alters its level's box. The column test lets changes
  // of icon, tool tip or text pass without effect.
  if (column != kTickColumn || AsRow(item).Feed() != kNoFeed) return;
  const QSignalBlocker quiet(this);
  const bool ticked = AsRow(item).Ticked();
  for (int j = 0; j < item->childCount(); ++j) SetTicked(item->child(j), ticked);
  viewport()->update();
}

// The level's colour stands behind the whole first cell, the tree's lines included.
void FeedTree::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  // The colour goes down first, the dotted lines over it, and the base class draws last, so that
  // its expand arrow is not covered.
  const int level = AsRow(itemFromIndex(index)).Level();
  painter->fillRect(rect, kLevelCaptions[static_cast<std::size_t>(level)].colour);

  // The pen is put back before the base class draws with the same painter.
  painter->save();
  painter->setPen(QPen(kLineColour, 1, Qt::DotLine));
  // With an indentation of 20 and a left edge of 0, a level row's joint is at 10 and a feed row's
  // at 30.
  const int step = indentation();
  const int middle = rect.center().y();
  const QModelIndex parent = index.parent();
  // The row's own joint: down from the row above, on to the next sibling if there is one, and
  // across to the row.
  const int x = rect.left() + (parent.isValid() ? step : 0) + step / 2;
  // The last sibling's line stops at the middle, forming a corner.
  const bool siblingFollows = index.row() + 1 < model()->rowCount(parent);
  painter->drawLine(x, rect.top(), x, siblingFollows ? rect.bottom() : middle);
  // A level row with feeds has no line across; one without feeds does.
  if (!model()->hasChildren(index)) painter->drawLine(x, middle, rect.right(), middle);
  // The parent's line passes by when more level rows follow it.
  if (parent.isValid() && parent.row() + 1 < model()->rowCount()) {
    // The same x as the level row's own joint, so the pieces drawn row by row meet in one line.
    const int parentX = rect.left() + step / 2;
    painter->drawLine(parentX, rect.top(), parentX, rect.bottom());
  }
  painter->restore();
  QTreeWidget::drawBranches(painter, rect, index);
}

}  // namespace tekvino
