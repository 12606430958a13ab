// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PreviewTable.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "common/LevelColours.h"
#include "common/QtText.h"
#include "editor/CutTextTips.h"
#include "engine/KeywordPreview.h"

namespace tekvino {
namespace {

// Shows the preview titles with their feed, level and matching patterns, one row each, below a
// first row for a title typed by the user. ShowTitles builds the rows and cells and must run
// before ShowVerdicts, which fills in levels, patterns, colours and match positions and hides the
// rows not wanted. Cell texts go through SetCellText, which also records their widths in
// textWidths_; FitColumns shares out the room from those. The match positions travel as item data
// to the title column's delegate, which paints the highlight.
constexpr int kTypedRow = 0;
constexpr int kStripeWidth = 10;
// The title keeps this share of the room at least, when its texts need it.
constexpr int kTitleShareNumerator = 2;
constexpr int kTitleShareDenominator = 5;
const QColor kHighlight(0xFF, 0xE0, 0x60);
const QColor kUnwantedText(0x90, 0x90, 0x90);

// Indexed by PatternPlace::list, so the order must follow the lists: list 0 carries the name of
// level 1, and the last one is the exclusion.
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
    // Any level outside 0 to 4 reads as excluded.
    default:
      text = QString::fromUtf8("pominięty przez wykluczenie");
      break;
  }
  if (verdict.unwanted) text += QString::fromUtf8(" – kanał go nie chce");
  return text;
}

QString PlaceText(const KeywordPreview& preview, PatternPlace place) {
  // Both values go in through one arg call, so a "%2" inside a pattern is not replaced.
  return QString::fromUtf8("%1: %2").arg(QString::fromUtf8(kListNames[place.list]),
                                         FromWin1250(preview.Pattern(place)));
}

// The deciding pattern comes first and the others follow in brackets, as in "wysokie: pożar
// (także średnie: dym)". Without a deciding one the brackets stand alone, and with neither the
// text is empty.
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

// WCAG's relative luminance, 0 for black to 1 for white.
double Luminance(const QColor& colour) {
  // Undoes the sRGB gamma of a channel between 0 and 1, since the weights below apply to linear
  // light.
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// Black or white, whichever stands out more on the background.
QColor TextColourOn(const QColor& background) {
  const double luminance = Luminance(background);
  // WCAG's contrast ratio is the lighter luminance plus 0.05 over the darker plus 0.05. A
  // background of 0.5 gives 11 for black and about 1.9 for white, so black; one of 0.1 gives 3 and
  // 7, so white. A tie goes to black.
  const double onBlack = (luminance + 0.05) / 0.05;
  const double onWhite = 1.05 / (luminance + 0.05);
  return onBlack >= onWhite ? QColor(Qt::black) : QColor(Qt::white);
}

// The title with its match on a highlight, which stops where a cut title stops.
class MatchDelegate : public CutTextTips {
 public:
  using CutTextTips::CutTextTips;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // A cell without these roles yields 0 for both, so it gets no highlight.
    const int start = index.data(PreviewTable::kMatchStartRole).toInt();
    const int end = index.data(PreviewTable::kMatchEndRole).toInt();
    if (end > start) {
      const QString text = index.data().toString();
      const QFontMetrics metrics(option.font);
      const QRect area = option.rect.adjusted(3, 0, -3, 0);
      const QString shown = metrics.elidedText(text, Qt::ElideRight, area.width());
      // Measures the characters really shown, so that a match running into the cut part is
      // highlighted no further than the last of them.
      const int shownWidth =
          metrics.horizontalAdvance(shown == text ? text : shown.chopped(1));  // less the "…"
      // The match starts where the text before it ends, so its place comes from measured widths,
      // not from a character count.
      const int left = metrics.horizontalAdvance(text.left(start));
      const int width = metrics.horizontalAdvance(text.mid(start, end - start));
      const QRect match(area.left() + left, area.top() + 2, width, area.height() - 4);
      painter->fillRect(match.intersected(QRect(area.topLeft(), QSize(shownWidth, area.height()))),
                        kHighlight);
    }
    QStyleOptionViewItem plain = option;
    // The base class paints after the highlight, so it gets no background brush that could cover
    // it.
    plain.backgroundBrush = Qt::NoBrush;
    CutTextTips::paint(painter, plain, index);
  }
};

QTableWidgetItem* Cell(const QString& text = {}) {
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return cell;
}

}  // namespace

PreviewTable::PreviewTable(QWidget* parent) : QTableWidget(0, kColumnCount, parent) {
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
  // The title has no width set in FitColumns; it stretches over what the other columns leave.
  top->setSectionResizeMode(kTitleColumn, QHeaderView::Stretch);
  setItemDelegate(new CutTextTips(this));
  setItemDelegateForColumn(kTitleColumn, new MatchDelegate(this));
}

void PreviewTable::resizeEvent(QResizeEvent* event) {
  // The base class handles the new size first, then the columns are shared out again, as their
  // room depends on the viewport's width.
  QTableWidget::resizeEvent(event);
  FitColumns();
}

// The room goes to a share of it for the title, then to the level and the feed, short and
// telling, then to the rest of the title, and what is left to the patterns. The title, which
// stretches, takes whatever the others' texts do not need.
void PreviewTable::FitColumns() {
  const int room = viewport()->width() - kStripeWidth;
  const int title = WantedWidth(kTitleColumn);
  // With a room of 1000 and a title wanting 600, the share is 400 and 600 is left. A level of 100
  // and a feed of 150 leave 350, the title's other 200 leave 150, and the patterns get at most
  // that unless their header needs more. The title then stretches to its 600.
  const int titleShare = room * kTitleShareNumerator / kTitleShareDenominator;
  int left = room - std::min(title, titleShare);
  left -= FitSideColumn(kLevelColumn, left);
  left -= FitSideColumn(kFeedColumn, left);
  // The side columns keep at least their header's width, so left can be negative here; the inner
  // max keeps clamp's upper bound from falling below its lower one, which would be undefined.
  left -= std::clamp(title - titleShare, 0, std::max(0, left));
  FitSideColumn(kPatternColumn, left);
}

int PreviewTable::WantedWidth(int column) const {
  // Hidden rows count too, as their recorded widths stay. Before ShowTitles the list is empty and
  // the header alone decides.
  const std::vector<int>& widths = textWidths_[static_cast<std::size_t>(column)];
  const int texts = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  return std::max(texts, horizontalHeader()->sectionSizeHint(column));
}

// As wide as its texts within the room, never narrower than its name.
int PreviewTable::FitSideColumn(int column, int room) {
  // The header's width wins over a room that is too small or negative, so the result can exceed
  // the room and the caller must subtract what is returned.
  const int width =
      std::max(horizontalHeader()->sectionSizeHint(column), std::min(WantedWidth(column), room));
  if (columnWidth(column) != width) setColumnWidth(column, width);
  return width;
}

void PreviewTable::SetCellText(int row, int column, const QString& text) {
  QTableWidgetItem* cell = item(row, column);
  // Measuring is skipped for an unchanged text, which holds as long as texts are set here alone: a
  // text set directly on the cell would leave its old width behind.
  if (cell->text() == text) return;
  cell->setText(text);
  textWidths_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] =
      CutTextTips::ColumnWidthFor(text, *this);
}

void PreviewTable::ShowTitles(const KeywordPreview& preview) {
  const QSignalBlocker quiet(this);
  clearContents();
  const std::vector<PreviewTitle>& titles = preview.Titles();
  setRowCount(static_cast<int>(titles.size()) + 1);
  // The widths return to 0 together with the fresh, empty cells. SetCellText skips a text equal to
  // the cell's, so an old width would otherwise stay beside an empty cell.
  for (std::vector<int>& widths : textWidths_) widths.assign(titles.size() + 1, 0);
  for (int row = 0; row < rowCount(); ++row) {
    const bool typed = row == kTypedRow;
    // Row 0 is the typed title's, so titles[0] sits in row 1; the typed row has no PreviewTitle
    // and its pointer stays null.
    const PreviewTitle* title = typed ? nullptr : &titles[static_cast<std::size_t>(row - 1)];
    for (int column = 0; column < columnCount(); ++column) setItem(row, column, Cell());
    SetCellText(row, kFeedColumn,
                typed ? QString::fromUtf8("(wpisany)") : FromWin1250(title->feed.Label()));
    if (!typed) SetCellText(row, kTitleColumn, FromWin1250(title->title));
  }
}

void PreviewTable::ShowVerdicts(const KeywordPreview& preview,
                                const std::optional<TitleVerdict>& typed, const QString& typedTitle,
                                bool changedOnly) {
  const QSignalBlocker quiet(this);
  // Painting stops until all rows and column widths are set, so the table is redrawn once instead
  // of row by row.
  setUpdatesEnabled(false);
  setRowHidden(kTypedRow, !typed);
  if (typed) {
    SetCellText(kTypedRow, kTitleColumn, typedTitle);
    ShowVerdict(kTypedRow, preview, *typed);
  }
  for (std::size_t title = 0; title < preview.Titles().size(); ++title) {
    const int row = static_cast<int>(title) + 1;
    // A hidden row keeps its old verdict; it is brought up to date by the call that shows it
    // again.
    const bool shown = !changedOnly || preview.LevelChanged(title);
    setRowHidden(row, !shown);
    if (shown) ShowVerdict(row, preview, preview.Verdict(title));
  }
  // Comes after the rows, since the widths depend on the texts just set.
  FitColumns();
  setUpdatesEnabled(true);
}

std::optional<std::size_t> PreviewTable::TitleOfRow(int row) const {
  // Covers both the typed row and -1 for no row; row 3 is title 2.
  if (row <= kTypedRow) return std::nullopt;
  return static_cast<std::size_t>(row - 1);
}

void PreviewTable::ShowVerdict(int row, const KeywordPreview& preview,
                               const TitleVerdict& verdict) {
  // The result is used without a check, so every level a verdict can hold needs colours, that of
  // an excluded title included.
  const QColor colour = QColor::fromRgb(ColoursOfLevel(verdict.level)->barCentre);
  for (const int column : {kStripeColumn, kLevelColumn}) {
    if (item(row, column)->background().color() != colour) item(row, column)->setBackground(colour);
  }
  QTableWidgetItem* title = item(row, kTitleColumn);
  // Written for each verdict, so that one with no match, where the end is not past the start,
  // clears the highlight of the one before.
  title->setData(kMatchStartRole, static_cast<int>(verdict.matchStart));
  title->setData(kMatchEndRole, static_cast<int>(verdict.matchEnd));
  const QColor text = verdict.unwanted ? kUnwantedText : QColor(Qt::black);
  for (const int column : {kFeedColumn, kTitleColumn, kPatternColumn}) {
    if (item(row, column)->foreground().color() != text) item(row, column)->setForeground(text);
  }
  // The level's text lies on the level's colour, so it is set apart from the other cells and
  // ignores the grey for unwanted titles.
  const QColor levelText = TextColourOn(colour);
  if (item(row, kLevelColumn)->foreground().color() != levelText) {
    item(row, kLevelColumn)->setForeground(levelText);
  }
  SetCellText(row, kLevelColumn, LevelText(verdict));
  SetCellText(row, kPatternColumn, PatternsText(preview, verdict));
}

}  // namespace tekvino
