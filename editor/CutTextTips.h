// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace tekvino {

// Paints cells as Qt does; over a cell too narrow for its text, which Qt cuts with "…", the
// tooltip is the whole text.
class CutTextTips : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

  // The room a column needs for the text to stand whole in its cells.
  static int ColumnWidthFor(const QString& text, const QWidget& view);
};

}  // namespace tekvino
