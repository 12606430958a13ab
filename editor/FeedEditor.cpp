// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/FeedEditor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/IniSave.h"
#include "common/QtText.h"
#include "editor/DeclinedLines.h"
#include "editor/FeedDiscovery.h"
#include "editor/FeedTree.h"
#include "editor/OpmlFiles.h"
#include "editor/ScreenCentre.h"
#include "engine/ConfigFile.h"
#include "engine/FeedListAddition.h"
#include "engine/IniFile.h"

namespace tekvino {
namespace {

// Runs the dialog that keeps a typed address list, a tree of ticks and the configuration file in
// step. The tree is the working copy: confirming, importing and discovery all merge into
// tree_->Entries(), pass the result to Store and then show it again through ShowEntries.
// Confirming starts a background search whose report lands in ApplyDiscovery, so the user may have
// edited the memo or the ticks by then. Declined lines gather in declined_ until TellDeclined
// shows them. Closing stops the search, tells what is left and stores the tree.
constexpr QSize kFeedEditorSize(600, 500);
constexpr QSize kSmallest(350, 300);
// The row's top margin of 5 leaves 190 for the buttons, the last of which ends at 150 + 30 = 180.
constexpr int kAddressPanelHeight = 195;
// Buttons 160 wide with 15 on either side.
constexpr int kButtonPanelWidth = 190;

// Sized in pixels, like the fixed rectangles the button captions must fit.
QFont Trebuchet(int pixels) {
  QFont font(QStringLiteral("Trebuchet MS"));
  font.setPixelSize(pixels);
  return font;
}

// The panel owns the button. The place is absolute within the panel, which has no layout to move
// it, so a new button needs a free rectangle worked out by hand.
QPushButton* AddButton(QWidget* panel, const char* name, const QString& caption, QRect place) {
  auto* button = new QPushButton(caption, panel);
  button->setObjectName(name);
  button->setFont(Trebuchet(13));
  button->setGeometry(place);
  return button;
}

}  // namespace

FeedEditor::FeedEditor(QString configFile, const QString& imagesFolder)
    : configFile_(std::move(configFile)) {
  setObjectName("feedEditor");
  setWindowTitle(QString::fromUtf8("Edytuj adresy RSS i wybór stopni alertów"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowModality(Qt::ApplicationModal);
  setMinimumSize(kSmallest);
  resize(kFeedEditorSize);
  setFont(Trebuchet(15));
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  setPalette(white);
  setAutoFillBackground(true);

  tree_ = new FeedTree(imagesFolder, this);

  auto* addressPanel = new QWidget(this);
  addressPanel->setFixedHeight(kAddressPanelHeight);
  memo_ = new QPlainTextEdit(addressPanel);
  memo_->setObjectName("addressMemo");
  memo_->setFrameShape(QFrame::NoFrame);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont italic = Trebuchet(13);
  italic.setItalic(true);
  memo_->setFont(italic);
  QPalette green = memo_->palette();
  green.setColor(QPalette::Base, QColor(0xEF, 0xEF, 0xEF));
  green.setColor(QPalette::Text, QColor(0x00, 0x80, 0x00));
  memo_->setPalette(green);
  memo_->setPlaceholderText(
      QString::fromUtf8("Wpisz adresy kanałów RSS, jeden w wierszu, i potwierdź je przyciskiem."));

  auto* buttonPanel = new QWidget(addressPanel);
  buttonPanel->setFixedWidth(kButtonPanelWidth);
  QPushButton* confirm =
      AddButton(buttonPanel, "confirmButton",
                QString::fromUtf8("Potwierdź wprowadzone\nadresy RSS"), QRect(15, 15, 160, 56));
  QPushButton* importButton = AddButton(
      buttonPanel, "importButton", QString::fromUtf8("Importuj z OPML…"), QRect(15, 78, 160, 26));
  QPushButton* exportButton =
      AddButton(buttonPanel, "exportButton", QString::fromUtf8("Eksportuj do OPML…"),
                QRect(15, 108, 160, 26));
  QPushButton* close =
      AddButton(buttonPanel, "closeButton", QStringLiteral("Zamknij"), QRect(15, 150, 160, 30));
  connect(confirm, &QPushButton::clicked, this, &FeedEditor::ConfirmAddresses);
  connect(importButton, &QPushButton::clicked, this, &FeedEditor::ChooseImportFile);
  connect(exportButton, &QPushButton::clicked, this, &FeedEditor::ChooseExportFile);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  discovery_ = new FeedDiscovery(this);
  connect(discovery_, &FeedDiscovery::finished, this, &FeedEditor::ApplyDiscovery);
  // Qt calls these three slots in the order of connection. The search stops first, so that no late
  // report changes the tree; then the waiting lines are told, and last the tree is stored and
  // announced. They hang on finished rather than on the close button, so that every way of ending
  // the dialog passes through them.
  connect(this, &QDialog::finished, discovery_, &FeedDiscovery::Cancel);
  connect(this, &QDialog::finished, this, &FeedEditor::TellDeclined);
  connect(this, &QDialog::finished, this, &FeedEditor::ApplyTree);

  auto* addressRow = new QHBoxLayout(addressPanel);
  addressRow->setContentsMargins(2, 5, 0, 0);
  addressRow->setSpacing(2);
  addressRow->addWidget(memo_);
  addressRow->addWidget(buttonPanel);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(tree_, 1);
  column->addWidget(addressPanel);
}

// An open dialog returns early because reading the file again would overwrite ticks not stored yet
// and text not confirmed yet.
void FeedEditor::Open() {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  ShowEntries(ReadFeedEntries(IniFile::Load(configFile_.toStdString()).ini));
  show();
  // The addresses are what a person comes to type, after those already listed.
  memo_->setFocus();
  memo_->moveCursor(QTextCursor::End);
}

// Merges the memo's lines into the list and stores the result before any download begins, so the
// addresses are kept even if the dialog closes during the search. Every line of the memo is handed
// over, blank ones included; ConfirmLines sorts them out.
void FeedEditor::ConfirmAddresses() {
  std::vector<std::string> lines;
  for (const QString& line : memo_->toPlainText().split(QLatin1Char('\n'))) {
    lines.push_back(ToWin1250(line));
  }
  // The tree is asked, not the file, so that ticks changed since the last save count.
  const ConfirmedList confirmed = ConfirmLines(tree_->Entries(), lines);
  // What an earlier confirmation still waits to tell is told with this one.
  declined_.insert(declined_.end(), confirmed.declined.begin(), confirmed.declined.end());
  // No search follows here, so no later report would tell the declined lines. The memo and the
  // tree stay as they are, and the person can correct the text.
  if (confirmed.entries.empty()) {
    TellDeclined();
    return;
  }
  Store(confirmed.entries);
  ShowEntries(confirmed.entries);
  // Taken after ShowEntries, which has just rewritten the memo, and before Start, which reports at
  // once when there is nothing to download. ApplyDiscovery compares the memo with this copy to see
  // whether anyone typed meanwhile. The tool tip is cleared before Start for the same reason:
  // afterwards, it could wipe out new notes.
  confirmedMemo_ = memo_->toPlainText();
  memo_->setToolTip({});
  // Only what is new is looked at: the feeds already listed were looked at when they came.
  discovery_->Start(confirmed.added);
}

// The tree's entries as they stand now, since the user may have ticked meanwhile.
void FeedEditor::ApplyDiscovery(const std::vector<DiscoveredPage>& pages) {
  QStringList notes;
  for (const DiscoveredPage& page : pages) {
    // A page that advertises nothing gets no note; it is marked in the tree instead.
    if (page.feeds.empty()) continue;
    QStringList feeds;
    for (const std::string& feed : page.feeds) feeds.append(FromWin1250(feed));
    notes.append(QString::fromUtf8("%1 wskazuje: %2")
                     .arg(FromWin1250(page.address), feeds.join(QStringLiteral(", "))));
  }
  const ListAfterDiscovery after = ApplyDiscoveredPages(tree_->Entries(), pages);
  declined_.insert(declined_.end(), after.declined.begin(), after.declined.end());
  pagesWithoutFeeds_.insert(pagesWithoutFeeds_.end(), after.pagesWithoutFeeds.begin(),
                            after.pagesWithoutFeeds.end());
  if (after.changed) {
    Store(after.entries);
    // What the user typed into the memo meanwhile stays there, to be confirmed or not.
    const QString memo = memo_->toPlainText();
    // Must be decided before ShowEntries, which replaces the memo's text.
    const bool memoEdited = memo != confirmedMemo_;
    ShowEntries(after.entries);
    if (memoEdited) memo_->setPlainText(memo);
  }
  // Needed even after ShowEntries has run or been skipped: when the list did not change, nothing
  // else would mark the pages just found.
  tree_->MarkPagesWithoutFeeds(pagesWithoutFeeds_);
  memo_->setToolTip(notes.join(QLatin1Char('\n')));
  TellDeclined();
}

void FeedEditor::ChooseImportFile() {
  QFileDialog* dialog = OpmlDialog("opmlImportDialog", QString::fromUtf8("Importuj z OPML"));
  dialog->setFileMode(QFileDialog::ExistingFile);
  // OpmlDialog has already connected a slot to this signal, so the folder is remembered before the
  // import starts.
  connect(dialog, &QFileDialog::fileSelected, this, &FeedEditor::ImportOpml);
  dialog->open();
}

void FeedEditor::ChooseExportFile() {
  QFileDialog* dialog = OpmlDialog("opmlExportDialog", QString::fromUtf8("Eksportuj do OPML"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // Added when the typed name has no suffix: "lista" becomes "lista.opml".
  dialog->setDefaultSuffix(QStringLiteral("opml"));
  dialog->selectFile(QStringLiteral("tekvino.opml"));
  connect(dialog, &QFileDialog::fileSelected, this, &FeedEditor::ExportOpml);
  dialog->open();
}

// The tree's entries go in so that feeds already listed can be recognised. The message appears
// whether or not the list changed, while the file and the view are touched only when it did.
// Imported feeds are not passed to the search.
void FeedEditor::ImportOpml(const QString& path) {
  OpmlImport import = ImportOpmlFile(path, tree_->Entries());
  if (import.changed) {
    Store(import.entries);
    ShowEntries(import.entries);
  }
  Tell(QMessageBox::Information, import.message);
}

// Silent on success; only a failure brings a message.
void FeedEditor::ExportOpml(const QString& path) {
  if (const std::optional<QString> failure = ExportOpmlFile(path, tree_->Entries())) {
    Tell(QMessageBox::Warning, *failure);
  }
}

// Our own dialog, not the desktop's, so that it stands above this dialog, which stays on top.
QFileDialog* FeedEditor::OpmlDialog(const char* name, const QString& title) {
  auto* dialog = new QFileDialog(this, title, opmlFolder_,
                                 QString::fromUtf8("Listy kanałów OPML (*.opml *.xml)"));
  dialog->setObjectName(name);
  connect(dialog, &QFileDialog::fileSelected, this,
          [this](const QString& path) { opmlFolder_ = QFileInfo(path).absolutePath(); });
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // open() returns at once, so the dialog must outlive the method that made it; it deletes itself
  // when closed. The same holds for the boxes made by Tell.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  return dialog;
}

// Said once for a confirmation, after the new addresses were looked at, or when the dialog
// closes before that.
void FeedEditor::TellDeclined() {
  // Makes it harmless to call this again on closing, when the search has already told everything.
  if (declined_.empty()) return;
  const DeclinedLinesMessage message = DescribeDeclinedLines(declined_);
  // Emptied once the message holds its own copy of the text, so no line is told twice.
  declined_.clear();
  QMessageBox* box = Tell(QMessageBox::Information, message.text);
  // The box is already open but still alive, as open() does not wait. Empty details give it no
  // details button.
  box->setDetailedText(message.details);
}

// A message that does not hold up the dialog.
QMessageBox* FeedEditor::Tell(QMessageBox::Icon icon, const QString& text) {
  auto* box = new QMessageBox(icon, QStringLiteral("Tekvino"), text, QMessageBox::Ok, this);
  box->setObjectName("feedListMessage");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return box;
}

void FeedEditor::showEvent(QShowEvent* event) {
  PlaceInScreenCentre(*this);
  QDialog::showEvent(event);
}

// The memo shows the addresses without their level digits, which the tree shows as ticks.
void FeedEditor::ShowEntries(const std::vector<FeedEntry>& entries) {
  QStringList addresses;
  for (const FeedEntry& entry : entries) addresses.append(FromWin1250(entry.Address()));
  memo_->setPlainText(addresses.join(QLatin1Char('\n')));
  tree_->ShowFeeds(entries);
  // ShowFeeds builds new rows without the earlier marks, so they are set again after each rebuild.
  // The addresses are kept for as long as this object lives, across closings too.
  tree_->MarkPagesWithoutFeeds(pagesWithoutFeeds_);
}

void FeedEditor::ApplyTree() {
  const std::vector<FeedEntry> entries = tree_->Entries();
  // An empty tree leaves the stored addresses untouched, so clearing the list is not possible by
  // this path.
  if (entries.empty()) return;
  Store(entries);
  emit feedsChosen(entries);
}

// Unlike Tell, the warning here waits for an answer before the caller goes on. A failed save does
// not stop the caller: the tree still shows the new entries, and ApplyTree still announces them.
void FeedEditor::Store(const std::vector<FeedEntry>& entries) {
  const std::optional<QString> failure =
      UpdateIniFile(configFile_, [&entries](IniFile& ini) { WriteFeedEntries(ini, entries); });
  if (failure) QMessageBox::warning(this, QStringLiteral("Tekvino"), *failure);
}

}  // namespace tekvino
