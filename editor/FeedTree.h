// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

#include "engine/FeedEntry.h"

namespace tekvino {

// The editor's tree: one row per alert level, and under each one row per feed, ticked where
// that level is wanted from the feed. A level row's own box ticks or unticks all its feeds at
// once and otherwise keeps whatever the user last set. A header click sorts by that column,
// level rows among themselves and the feeds under each; a second click on the same column
// reverses the order.
//
// Every feed row knows which feed it stands for, so no order of the rows can give one feed
// another's ticks.
class FeedTree : public QTreeWidget {
  Q_OBJECT

 public:
  static constexpr int kTickColumn = 0;
  static constexpr int kTextColumn = 1;

  FeedTree(const QString& imagesFolder, QWidget* parent);

  // The level rows, unticked, and under each the feeds in the given order, all expanded. The
  // sort order chosen by the user holds.
  void ShowFeeds(const std::vector<FeedEntry>& feeds);
  // The entries for [adres]: the feeds in the order they stand under the top level row, each
  // with the digits of the levels not wanted from it. Empty without feeds.
  std::vector<FeedEntry> Entries() const;
  // The rows of these addresses get the warning sign: web pages that advertise no feed.
  void MarkPagesWithoutFeeds(const std::vector<std::string>& addresses);
  // What a click on the column's header does.
  void SortByColumn(int column);

  QTreeWidgetItem* LevelRow(int level) const;
  // The feed's row under the level's row.
  QTreeWidgetItem* FeedRow(int level, const std::string& address) const;

 protected:
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

 private:
  void TickFeedsOfLevel(QTreeWidgetItem* item, int column);
  void MarkWithWarning(QTreeWidgetItem* row, const QString& why) const;

  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace tekvino
