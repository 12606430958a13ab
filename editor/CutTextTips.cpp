// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CutTextTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace tekvino {
namespace {

// The style's own margin on either side of a cell's text.
int TextMargin(const QWidget& view) {
  return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
}

}  // namespace

bool CutTextTips::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                            const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip || !index.isValid()) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QRect textArea = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
  const bool cut =
      cell.fontMetrics.horizontalAdvance(cell.text) > textArea.width() - 2 * TextMargin(*view);
  if (!cut || !index.data(Qt::ToolTipRole).isNull()) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
  return true;
}

// The cell is the column less the grid line, and Qt's text layout may round a pixel up.
int CutTextTips::ColumnWidthFor(const QString& text, const QWidget& view) {
  return view.fontMetrics().horizontalAdvance(text) + 2 * TextMargin(view) + 2;
}

}  // namespace tekvino
