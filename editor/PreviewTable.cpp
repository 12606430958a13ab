// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PreviewTable.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "bar/LevelStyle.h"
#include "common/QtText.h"
#include "engine/KeywordPreview.h"

namespace tekvino {
namespace {

constexpr int kTypedRow = 0;
constexpr int kStripeWidth = 10;
const QColor kHighlight(0xFF, 0xE0, 0x60);
const QColor kUnwantedText(0x90, 0x90, 0x90);

const char* const kListNames[kKeywordListCount] = {"średnie", "wysokie", "bardzo wysokie",
                                                   "krytyczne", "wykluczenie"};

QString LevelText(const TitleVerdict& verdict) {
  QString text;
  switch (verdict.level) {
    case 0:
      text = QStringLiteral("informacyjny");
      break;
    case 1:
      text = QString::fromUtf8("średni");
      break;
    case 2:
      text = QStringLiteral("wysoki");
      break;
    case 3:
      text = QStringLiteral("bardzo wysoki");
      break;
    case 4:
      text = QStringLiteral("krytyczny");
      break;
    default:
      text = QString::fromUtf8("pominięty przez wykluczenie");
      break;
  }
  if (verdict.unwanted) text += QString::fromUtf8(" – kanał go nie chce");
  return text;
}

QString PlaceText(const KeywordPreview& preview, PatternPlace place) {
  return QString::fromUtf8("%1: %2").arg(QString::fromUtf8(kListNames[place.list]),
                                         FromWin1250(preview.Pattern(place)));
}

QString PatternsText(const KeywordPreview& preview, const TitleVerdict& verdict) {
  QString text = verdict.deciding ? PlaceText(preview, *verdict.deciding) : QString();
  if (!verdict.others.empty()) {
    QStringList others;
    for (const PatternPlace& place : verdict.others) others << PlaceText(preview, place);
    text += (text.isEmpty() ? QString() : QStringLiteral("  ")) +
            QString::fromUtf8("(także %1)").arg(others.join(QStringLiteral(", ")));
  }
  return text;
}

// The title with its match on a highlight.
class MatchDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int start = index.data(PreviewTable::kMatchStartRole).toInt();
    const int end = index.data(PreviewTable::kMatchEndRole).toInt();
    if (end > start) {
      const QString text = index.data().toString();
      const QFontMetrics metrics(option.font);
      const QRect area = option.rect.adjusted(3, 0, 0, 0);
      const int left = metrics.horizontalAdvance(text.left(start));
      const int width = metrics.horizontalAdvance(text.mid(start, end - start));
      painter->fillRect(QRect(area.left() + left, area.top() + 2, width, area.height() - 4),
                        kHighlight);
    }
    QStyleOptionViewItem plain = option;
    plain.backgroundBrush = Qt::NoBrush;
    QStyledItemDelegate::paint(painter, plain, index);
  }
};

QTableWidgetItem* Cell(const QString& text = {}) {
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return cell;
}

}  // namespace

PreviewTable::PreviewTable(QWidget* parent) : QTableWidget(0, 5, parent) {
  setObjectName("previewTable");
  setAccessibleName(QString::fromUtf8("Podgląd tytułów"));
  setHorizontalHeaderLabels({QString(), QString::fromUtf8("Kanał"), QString::fromUtf8("Tytuł"),
                             QStringLiteral("Poziom"), QStringLiteral("Wzorce")});
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setEditTriggers(NoEditTriggers);
  setWordWrap(false);
  verticalHeader()->setVisible(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  QHeaderView* top = horizontalHeader();
  top->setSectionResizeMode(kStripeColumn, QHeaderView::Fixed);
  top->resizeSection(kStripeColumn, kStripeWidth);
  top->resizeSection(kFeedColumn, 110);
  top->resizeSection(kTitleColumn, 380);
  top->resizeSection(kLevelColumn, 110);
  top->setStretchLastSection(true);
  setItemDelegateForColumn(kTitleColumn, new MatchDelegate(this));
}

void PreviewTable::ShowTitles(const KeywordPreview& preview) {
  const QSignalBlocker quiet(this);
  clearContents();
  const std::vector<PreviewTitle>& titles = preview.Titles();
  setRowCount(static_cast<int>(titles.size()) + 1);
  for (int row = 0; row < rowCount(); ++row) {
    const bool typed = row == kTypedRow;
    const PreviewTitle* title = typed ? nullptr : &titles[static_cast<std::size_t>(row - 1)];
    setItem(row, kStripeColumn, Cell());
    setItem(row, kFeedColumn,
            Cell(typed ? QString::fromUtf8("(wpisany)") : FromWin1250(title->feed.Label())));
    setItem(row, kTitleColumn, Cell(typed ? QString() : FromWin1250(title->title)));
    setItem(row, kLevelColumn, Cell());
    setItem(row, kPatternColumn, Cell());
  }
}

void PreviewTable::ShowVerdicts(const KeywordPreview& preview,
                                const std::optional<TitleVerdict>& typed, const QString& typedTitle,
                                bool changedOnly) {
  const QSignalBlocker quiet(this);
  setUpdatesEnabled(false);
  setRowHidden(kTypedRow, !typed);
  if (typed) {
    item(kTypedRow, kTitleColumn)->setText(typedTitle);
    ShowVerdict(kTypedRow, preview, *typed);
  }
  for (std::size_t title = 0; title < preview.Titles().size(); ++title) {
    const int row = static_cast<int>(title) + 1;
    const bool shown = !changedOnly || preview.LevelChanged(title);
    setRowHidden(row, !shown);
    if (shown) ShowVerdict(row, preview, preview.Verdict(title));
  }
  setUpdatesEnabled(true);
}

std::optional<std::size_t> PreviewTable::TitleOfRow(int row) const {
  if (row <= kTypedRow) return std::nullopt;
  return static_cast<std::size_t>(row - 1);
}

void PreviewTable::ShowVerdict(int row, const KeywordPreview& preview,
                               const TitleVerdict& verdict) {
  const std::optional<LevelStyle> style = StyleForLevel(verdict.level);
  QTableWidgetItem* stripe = item(row, kStripeColumn);
  const QColor colour = style ? style->end : QColor(Qt::white);
  if (stripe->background().color() != colour) stripe->setBackground(colour);
  QTableWidgetItem* title = item(row, kTitleColumn);
  title->setData(kMatchStartRole, static_cast<int>(verdict.matchStart));
  title->setData(kMatchEndRole, static_cast<int>(verdict.matchEnd));
  const QColor text = verdict.unwanted ? kUnwantedText : QColor(Qt::black);
  for (const int column : {kFeedColumn, kTitleColumn, kLevelColumn, kPatternColumn}) {
    if (item(row, column)->foreground().color() != text) item(row, column)->setForeground(text);
  }
  const QString level = LevelText(verdict);
  if (item(row, kLevelColumn)->text() != level) item(row, kLevelColumn)->setText(level);
  const QString patterns = PatternsText(preview, verdict);
  if (item(row, kPatternColumn)->text() != patterns) item(row, kPatternColumn)->setText(patterns);
}

}  // namespace tekvino
