// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/FeedEditor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "editor/FeedTree.h"
#include "engine/ConfigFile.h"
#include "engine/FeedEntry.h"
#include "engine/IniFile.h"
#include "tests/support/FeedEntries.h"

namespace tekvino {
namespace {

// The tests write level digits straight in front of these, so "31" + kA is the feed kA with levels
// 3 and 1 unticked. The sorting test also relies on the three being in alphabetical order.
const std::string kA = "http://a.example.pl/rss";
const std::string kB = "http://b.example.pl/rss";
const std::string kC = "http://c.example.pl/rss";

using Entries = std::vector<std::string>;

// The editor over a config.ini of its own.
class FeedEditorTest : public testing::Test {
 protected:
  // WriteOnly truncates, so a second call replaces the whole file. The file closes when the
  // function returns, so an editor opened afterwards reads the full text.
  void WriteConfig(const QByteArray& text) const {
    QFile file(ConfigFile());
    // In a helper an ASSERT leaves only the helper: the failure is recorded, but the calling test
    // runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QString ConfigFile() const { return folder_.filePath("config.ini"); }
  IniFile Config() const { return IniFile::Load(ConfigFile().toStdString()).ini; }
  // Reads the file from disk on each call and passes it through LoadConfig, so a test compares
  // parsed entries and not what the editor holds in memory.
  Entries FeedsInConfig() const { return EntryTexts(LoadConfig(Config(), ',').feeds.entries); }

  // Each call builds a fresh editor that knows only what config.ini says, which lets a test close
  // one editor and check what the next one reads back.
  FeedEditor& OpenEditor() {
    editor_ = std::make_unique<FeedEditor>(ConfigFile(), TEKVINO_IMAGES_DIR);
    // A new spy goes with each new editor, so an announcement made by an earlier one is not
    // counted again.
    chosen_ = std::make_unique<QSignalSpy>(editor_.get(), &FeedEditor::feedsChosen);
    editor_->Open();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(editor_.get()));
    return *editor_;
  }
  FeedTree& Tree() { return editor_->Tree(); }
  // The button is looked up by its object name. The click is delivered before this returns, so
  // what the button does directly is already done for the caller's next line.
  void Click(const char* button) {
    auto* found = editor_->findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
  }
  // Replaces the whole memo, not just adding to it: a listed feed missing from the text is dropped
  // when the confirmation takes at least one line.
  void TypeAddresses(const QString& text) {
    editor_->Memo().setPlainText(text);
    Click("confirmButton");
  }
  // The entries announced when the dialog closed; nothing when it announced none.
  std::optional<Entries> CloseEditor() {
    Click("closeButton");
    EXPECT_FALSE(editor_->isVisible());
    // An optional keeps "nothing announced" apart from "an empty list announced".
    if (chosen_->isEmpty()) return std::nullopt;
    return EntryTexts(chosen_->takeFirst().at(0).value<std::vector<FeedEntry>>());
  }
  bool Ticked(int level, const std::string& address) {
    QTreeWidgetItem* row = Tree().FeedRow(level, address);
    // This check does not stop the function, so the null test below is still needed; a missing row
    // reads as unticked, with the failure already recorded.
    EXPECT_NE(row, nullptr) << level << " " << address;
    return row && row->checkState(FeedTree::kTickColumn) == Qt::Checked;
  }
  // A real click on the row's box, where the tree's style puts it.
  void ClickBox(QTreeWidgetItem* row) {
    // Must come first: the rectangles below are in viewport coordinates, and a row scrolled out of
    // view would put the click outside the viewport.
    Tree().scrollToItem(row);
    QStyleOptionViewItem option;
    option.initFrom(&Tree());
    // visualItemRect covers the full row. The right edge is cut to the tick column's width, and
    // the left edge moved past the indentation of a child row, so the style lays out the box
    // within the same cell the tree paints.
    option.rect = Tree().visualItemRect(row);
    option.rect.setRight(Tree().header()->sectionSize(FeedTree::kTickColumn));
    option.rect.setLeft(Tree().visualRect(Tree().indexFromItem(row)).left());
    // Without this feature flag the style reserves no room for a check box and the rectangle asked
    // for below would be empty.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        Tree().style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &Tree());
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, box.center());
  }
  // What a mouse sends: the first click, then the second press as a double click.
  void DoubleClick(QPoint where) {
    QWidget* viewport = Tree().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, where);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, where);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, where);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, where);
  }
  void ClickHeader(int column) {
    // The position is worked out from the column's logical index. The 10 pixels keep the press off
    // the section's border, where it could be taken for a resize.
    QHeaderView* header = Tree().header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
  }
  // Clicks the button and waits for the file dialog it opens.
  QFileDialog* OpenFileDialog(const char* button, const char* dialogName) {
    // The dialog must open without blocking, because Click has to return before the wait below can
    // run the event loop until the dialog is visible.
    Click(button);
    QFileDialog* dialog = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      dialog = editor_->findChild<QFileDialog*>(dialogName);
      return dialog != nullptr && dialog->isVisible();
    }));
    return dialog;
  }
  // Clicks the button, then types the path into the file dialog it opens and presses Enter.
  void ChooseFile(const char* button, const char* dialogName, const QString& path) {
    QFileDialog* dialog = OpenFileDialog(button, dialogName);
    ASSERT_NE(dialog, nullptr);
    // "fileNameEdit" is the name Qt's own dialog gives its path field. A native system dialog has
    // no such child, and the check below would then fail.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    // Waiting until the dialog is gone from the editor's children keeps a later lookup from
    // finding this one again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor_->findChild<QFileDialog*>() == nullptr; }));
  }
  // The text of the message the editor shows, which is then answered.
  QString TakeMessage() {
    QMessageBox* box = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      box = editor_->findChild<QMessageBox*>("feedListMessage");
      return box != nullptr && box->isVisible();
    }));
    // With no message the caller gets an empty string, and the wait above has already recorded the
    // failure.
    if (box == nullptr) return {};
    // The text is copied before the answer, since the box may be destroyed once it is accepted.
    const QString text = box->text();
    box->accept();
    // The next call would otherwise find this same box and report its text a second time.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return editor_->findChild<QMessageBox*>("feedListMessage") == nullptr; }));
    return text;
  }
  QString Fixture(const char* name) const {
    return QString::fromUtf8(TEKVINO_TEST_DATA "/opml/") + QString::fromUtf8(name);
  }
  // LevelRow finds a row by level wherever it stands, so comparing pointers turns the order on
  // screen into levels: {1, 2, 4, 3, 0} means level 1 is at the top.
  std::vector<int> LevelRowOrder() {
    std::vector<int> levels;
    for (int i = 0; i < Tree().topLevelItemCount(); ++i) {
      for (int level = 0; level < 5; ++level) {
        if (Tree().LevelRow(level) == Tree().topLevelItem(i)) levels.push_back(level);
      }
    }
    return levels;
  }

  // Members are destroyed from last to first: the spy, then the editor, then the folder, so the
  // folder outlives the editor that uses a file in it.
  QTemporaryDir folder_;
  std::unique_ptr<FeedEditor> editor_;
  std::unique_ptr<QSignalSpy> chosen_;
};

TEST_F(FeedEditorTest, LevelDigitsBecomeUntickedRowsAndComeBackOnClosing) {
  // The address carries the digits 1 and 3, so levels 1 and 3 are expected unticked and 0, 2 and 4
  // ticked.
  WriteConfig("[config]\nCzas=10\n[adres]\n0=13" + QByteArray(kA.c_str()) + "\n[alert1]\n0=x\n");
  OpenEditor();
  EXPECT_EQ(editor_->Memo().toPlainText().toStdString(), kA);
  // Typing goes to the addresses, after those already listed.
  EXPECT_EQ(editor_->focusWidget(), &editor_->Memo());
  EXPECT_TRUE(editor_->Memo().textCursor().atEnd());
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(Ticked(level, kA), level != 1 && level != 3) << level;
    // A level row's own box does not sum up its feeds: it starts unticked even where the feed
    // below it is ticked.
    EXPECT_EQ(Tree().LevelRow(level)->checkState(FeedTree::kTickColumn), Qt::Unchecked);
    EXPECT_TRUE(Tree().LevelRow(level)->isExpanded());
  }
  // A double click folds a level row and unfolds it again; the choice stays.
  QTreeWidgetItem* medium = Tree().LevelRow(1);
  DoubleClick(Tree().visualItemRect(medium).center());
  EXPECT_FALSE(medium->isExpanded());
  DoubleClick(Tree().visualItemRect(medium).center());
  EXPECT_TRUE(medium->isExpanded());

  // "13" in the file comes back as "31": the same two levels, with the higher digit written first.
  EXPECT_EQ(CloseEditor(), Entries{"31" + kA});
  EXPECT_EQ(FeedsInConfig(), Entries{"31" + kA});
  // Saving replaces the feed list but must carry over the other sections of config.ini.
  EXPECT_EQ(Config().Value("config", "Czas"), "10");
  EXPECT_EQ(Config().Value("alert1", "0"), "x");
}

TEST_F(FeedEditorTest, ALevelRowTicksAllItsFeedsAndKeepsItsTickWhenOneIsUnticked) {
  // Both feeds start with level 4 unticked, so the click on that level's row has something to
  // change in each.
  WriteConfig(QByteArray("[adres]\n0=4") + kA.c_str() + "\n1=4" + kB.c_str() + "\n");
  OpenEditor();
  QTreeWidgetItem* critical = Tree().LevelRow(4);
  ClickBox(critical);
  EXPECT_EQ(critical->checkState(FeedTree::kTickColumn), Qt::Checked);
  EXPECT_TRUE(Ticked(4, kA));
  EXPECT_TRUE(Ticked(4, kB));

  ClickBox(Tree().FeedRow(4, kB));
  EXPECT_FALSE(Ticked(4, kB));
  EXPECT_EQ(critical->checkState(FeedTree::kTickColumn), Qt::Checked);
  // kA lost its digit when level 4 was ticked for it, while kB got its 4 back from the single
  // click on its own box.
  EXPECT_EQ(CloseEditor(), (Entries{kA, "4" + kB}));

  // The second opening starts from the file again, its level rows unticked; two clicks on a
  // level row tick, then untick, all its feeds.
  OpenEditor();
  ClickBox(Tree().LevelRow(0));
  ClickBox(Tree().LevelRow(0));
  EXPECT_FALSE(Ticked(0, kA));
  EXPECT_FALSE(Ticked(0, kB));
  // Level 0 is now unticked for both: kA gains its only digit, and "4" becomes "40" for kB.
  EXPECT_EQ(CloseEditor(), (Entries{"0" + kA, "40" + kB}));
}

// Each feed's address and unwanted levels, whatever order the feeds and digits come in.
std::vector<std::pair<std::string, std::set<int>>> Choices(const Entries& entries) {
  std::vector<std::pair<std::string, std::set<int>>> choices;
  for (const FeedEntry& entry : FeedEntries(entries)) {
    std::set<int> unwanted;
    // Asking level by level removes the order of the digits: "13" and "31" both give the set {1,
    // 3}.
    for (int level = 0; level < static_cast<int>(kEditorLevelCount); ++level) {
      if (entry.Unwanted(level)) unwanted.insert(level);
    }
    choices.emplace_back(entry.Address(), std::move(unwanted));
  }
  // Pairs sort by address first, so two lists holding the same feeds in a different order compare
  // equal.
  std::ranges::sort(choices);
  return choices;
}

TEST_F(FeedEditorTest, SortingByEitherColumnKeepsEveryFeedsOwnTicks) {
  // Each feed has its own set of unticked levels, so ticks that moved to another feed during
  // sorting would show up in the comparison at the end.
  const Entries written = {kC, "2" + kA, "40" + kB};
  WriteConfig(QByteArray("[adres]\n0=") + written[0].c_str() + "\n1=" + written[1].c_str() +
              "\n2=" + written[2].c_str() + "\n");
  OpenEditor();

  ClickHeader(FeedTree::kTextColumn);
  // "ś" sorts above "W": the level rows stand 0, 3, 4, 2, 1, the feeds by address.
  EXPECT_EQ(LevelRowOrder(), (std::vector<int>{0, 3, 4, 2, 1}));
  EXPECT_EQ(Tree().LevelRow(3)->child(0)->text(FeedTree::kTextColumn).toStdString(), kA);
  // A second click on the same column reverses the order.
  ClickHeader(FeedTree::kTextColumn);
  EXPECT_EQ(LevelRowOrder(), (std::vector<int>{1, 2, 4, 3, 0}));
  EXPECT_EQ(Tree().header()->sortIndicatorOrder(), Qt::DescendingOrder);

  // The tick column puts unticked feeds apart, so the feeds stand in a different order
  // under each level; the direction stays descending: ticked rows first.
  ClickHeader(FeedTree::kTickColumn);
  EXPECT_EQ(Tree().header()->sortIndicatorSection(), FeedTree::kTickColumn);
  EXPECT_EQ(Tree().header()->sortIndicatorOrder(), Qt::DescendingOrder);
  // Under level 2 only kA is unticked, and under level 0 only kB, so each comes last of the three,
  // at index 2.
  EXPECT_EQ(Tree().LevelRow(2)->child(2)->text(FeedTree::kTextColumn).toStdString(), kA);
  EXPECT_EQ(Tree().LevelRow(0)->child(2)->text(FeedTree::kTextColumn).toStdString(), kB);

  const std::optional<Entries> closed = CloseEditor();
  ASSERT_TRUE(closed);
  // Compared through Choices because sorting may leave the feeds in another order; what has to
  // survive is which levels belong to which address.
  EXPECT_EQ(Choices(*closed), Choices(written));
  EXPECT_EQ(Choices(FeedsInConfig()), Choices(*closed));
}

TEST_F(FeedEditorTest, AnEmptyMemoOrOneWithoutALongEnoughLineChangesNothing) {
  const QByteArray config = QByteArray("[adres]\n0=") + kA.c_str() + "\n";
  WriteConfig(config);
  OpenEditor();
  // None of the three texts yields a usable line: the first is empty, the second only line breaks,
  // and the third has two short lines and one of spaces. The list therefore keeps kA instead of
  // being emptied.
  for (const char* memo : {"", "\n\n", "abc\nhttp://a.p\n   \n"}) {
    TypeAddresses(memo);
    EXPECT_TRUE(Ticked(0, kA)) << memo;
    EXPECT_EQ(Tree().LevelRow(0)->childCount(), 1) << memo;
  }
  // Only the lines that were there are named: blank ones are no lines.
  EXPECT_EQ(TakeMessage(), QString::fromUtf8("Nie dodano wierszy:\n"
                                             "„abc” – za krótki, by był adresem kanału\n"
                                             "„http://a.p” – za krótki, by był adresem kanału"));
  QFile file(ConfigFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Compared byte for byte, so a rewrite that kept the values but changed the layout would fail
  // too.
  EXPECT_EQ(file.readAll(), config);
}

TEST_F(FeedEditorTest, ConfirmingWritesTheLongEnoughLinesTrimmedAndTicksAllBarTypedDigits) {
  WriteConfig(QByteArray("[config]\nCzas=10\n[adres]\n0=") + kC.c_str() + "\n7=" + kC.c_str() +
              "\n8=moje notatki o kanałach\n");
  OpenEditor();
  // Of these six lines three are taken: kA once trimmed, kB with its digit 3, and the notes, which
  // were already in the list. Two are too short, and the ftp address is new and not http or https.
  TypeAddresses(QString::fromStdString("  " + kA + "\t\nshort\nhttp://a.p\n3" + kB + "\n") +
                QString::fromUtf8("moje notatki o kanałach\nftp://pliki.example.pl/rss\n"));
  // kC is gone because the memo no longer lists it. The file holds "ł" as the single byte B3, not
  // as UTF-8. The literal is split after it because a hex escape runs on through every hex digit,
  // and the "a" and "c" that follow would be read as part of it.
  EXPECT_EQ(FeedsInConfig(), (Entries{kA, "3" + kB,
                                      "moje notatki o kana\xB3"
                                      "ach"}));
  // The section is written anew with keys counted from 0, so the old key 7 must not linger beside
  // them.
  EXPECT_FALSE(Config().HasKey("adres", "7"));
  EXPECT_EQ(Config().Value("config", "Czas"), "10");
  EXPECT_EQ(Tree().LevelRow(0)->childCount(), 3);
  EXPECT_FALSE(Ticked(3, kB));
  EXPECT_TRUE(Ticked(2, kB));
  // After a confirmation the memo is rewritten with just the accepted lines, trimmed and without
  // digits.
  EXPECT_EQ(editor_->Memo().toPlainText(), QString::fromStdString(kA + "\n" + kB + "\n") +
                                               QString::fromUtf8("moje notatki o kanałach"));
  EXPECT_EQ(TakeMessage(),
            QString::fromUtf8("Nie dodano wierszy:\n"
                              "„short” – za krótki, by był adresem kanału\n"
                              "„http://a.p” – za krótki, by był adresem kanału\n"
                              "„ftp://pliki.example.pl/rss” – to nie jest adres http ani https"));

  // A line that is no web address, kept from before, stays as it was, and marked.
  QTreeWidgetItem* notes = Tree().LevelRow(0)->child(2);
  EXPECT_FALSE(notes->icon(FeedTree::kTextColumn).isNull());
  EXPECT_FALSE(notes->toolTip(FeedTree::kTextColumn).isEmpty());
  EXPECT_TRUE(Tree().LevelRow(0)->child(0)->icon(FeedTree::kTextColumn).isNull());
}

// The memo shows the addresses without their digits: adding one feed must not reset the
// levels chosen for the others, those written in config.ini and those ticked since.
TEST_F(FeedEditorTest, AddingAFeedKeepsTheLevelsChosenForEveryOther) {
  WriteConfig(QByteArray("[adres]\n0=0") + kA.c_str() + "\n1=31" + kB.c_str() +
              "\n2=" + kC.c_str() + "\n");
  OpenEditor();
  // This change exists only in the tree when the new address is confirmed, so the confirmation has
  // to merge it with the digits read from the file.
  ClickBox(Tree().FeedRow(4, kC));
  const std::string added = "http://d.example.pl/rss";
  editor_->Memo().moveCursor(QTextCursor::End);
  QTest::keyClick(&editor_->Memo(), Qt::Key_Return);
  QTest::keyClicks(&editor_->Memo(), QString::fromStdString(added));
  Click("confirmButton");

  // kA and kB keep the digits from the file, kC gets the 4 unticked above, and the new feed has no
  // digit because it starts ticked at every level.
  const Entries expected{"0" + kA, "31" + kB, "4" + kC, added};
  EXPECT_EQ(FeedsInConfig(), expected);
  for (int level = 0; level < 5; ++level) EXPECT_TRUE(Ticked(level, added)) << level;
  EXPECT_EQ(CloseEditor(), expected);
  EXPECT_EQ(FeedsInConfig(), expected);
  // Every line was accepted, so there is nothing to name and no message may appear.
  EXPECT_EQ(editor_->findChild<QMessageBox*>("feedListMessage"), nullptr);
}

// A hand-written list may skip keys, and the program polls every feed in it: opening and
// closing the editor keeps them all, under the keys 0 upward.
TEST_F(FeedEditorTest, ShowsEveryFeedTheProgramPollsAndClosingKeepsThemAll) {
  WriteConfig(QByteArray("[adres]\n0=") + kA.c_str() + "\n1=3" + kB.c_str() +
              "\n3=x\n7=" + kC.c_str() + "\n");
  OpenEditor();
  EXPECT_EQ(editor_->Memo().toPlainText(), QString::fromStdString(kA + "\n" + kB + "\n" + kC));
  // The feeds come from keys 0, 1 and 7. The gaps do not end the list, and the lone "x" under key
  // 3 is not shown as a feed.
  EXPECT_EQ(Tree().LevelRow(2)->childCount(), 3);
  EXPECT_FALSE(Ticked(3, kB));

  EXPECT_EQ(CloseEditor(), (Entries{kA, "3" + kB, kC}));
  const IniFile config = Config();
  // The three feeds move up to keys 0, 1 and 2 in their old order, and key 7 goes away.
  EXPECT_EQ(config.Value("adres", "0"), kA);
  EXPECT_EQ(config.Value("adres", "1"), "3" + kB);
  EXPECT_EQ(config.Value("adres", "2"), kC);
  EXPECT_FALSE(config.HasKey("adres", "7"));
}

TEST_F(FeedEditorTest, ClosingWithoutFeedsWritesAndAnnouncesNothing) {
  // No config.ini has been written here: the editor must open without one, showing the five level
  // rows with no feeds below them.
  OpenEditor();
  EXPECT_EQ(Tree().topLevelItemCount(), 5);
  EXPECT_EQ(CloseEditor(), std::nullopt);
  EXPECT_FALSE(QFile::exists(ConfigFile()));
}

TEST_F(FeedEditorTest, HoldsAndWritesBack255Feeds) {
  QStringList lines;
  // On loopback, where asking whether an address is a web page is refused at once instead of
  // waiting on a name server.
  for (int i = 0; i < 300; ++i) lines.append(QString("http://127.0.0.1:9/feed%1/rss").arg(i));
  OpenEditor();
  TypeAddresses(lines.join('\n'));
  // Of the 300 lines the first 255 are kept, feed0 to feed254; the other 45 are left out.
  EXPECT_EQ(Tree().LevelRow(4)->childCount(), 255);
  // The level row starts unticked, so the first click ticks level 1 for all feeds, which changes
  // nothing, and the second unticks it. Each entry then begins with the digit 1.
  ClickBox(Tree().LevelRow(1));
  ClickBox(Tree().LevelRow(1));
  const std::optional<Entries> closed = CloseEditor();
  ASSERT_TRUE(closed);
  ASSERT_EQ(closed->size(), 255U);
  EXPECT_EQ(closed->back(), "1http://127.0.0.1:9/feed254/rss");
  EXPECT_EQ(FeedsInConfig(), *closed);
}

TEST_F(FeedEditorTest, AFileThatCannotBeWrittenIsNamedAndTheFeedsStillReachTheProgram) {
  // A file stands where config.ini's folder would be made.
  QFile blocker(folder_.filePath("notAFolder"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString unwritable = folder_.filePath("notAFolder/config.ini");
  // Built here and not through OpenEditor, which uses the fixture's own writable path.
  FeedEditor editor(unwritable, TEKVINO_IMAGES_DIR);
  QSignalSpy chosen(&editor, &FeedEditor::feedsChosen);
  editor.Open();
  editor.Memo().setPlainText(QString::fromStdString(kA));

  QStringList messages;
  // The message waits for an answer: read it and answer it, once for the confirmation and
  // once for the closing.
  const auto answer = [&messages] {
    // TakeMessage cannot serve here: the click does not return while the message is open. The
    // timer fires inside the message's own event loop and finds the box as the active modal
    // widget.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return false;
    messages.append(box->text());
    box->accept();
    return true;
  };
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, answer);
  // It has to be running before the first click, or nothing would answer the message and the test
  // would hang.
  answering.start(20);
  QTest::mouseClick(editor.findChild<QPushButton*>("confirmButton"), Qt::LeftButton);
  // The feed is in the tree although its save failed, so the closing has something to save and
  // announce.
  EXPECT_EQ(editor.Tree().LevelRow(0)->childCount(), 1);
  QTest::mouseClick(editor.findChild<QPushButton*>("closeButton"), Qt::LeftButton);

  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[0].contains(unwritable)) << messages[0].toStdString();
  // A failed save must not hold back the announcement, which still comes exactly once.
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(EntryTexts(chosen[0][0].value<std::vector<FeedEntry>>()), Entries{kA});
  EXPECT_FALSE(QFile::exists(unwritable));
}

// An installed copy keeps config.ini in a folder of its own that only the first save makes.
TEST_F(FeedEditorTest, TheFirstSaveMakesTheConfigFolder) {
  // Two folder levels are missing, so making just the last one would not be enough.
  const QString config = folder_.filePath("config/tekvino/config.ini");
  FeedEditor editor(config, TEKVINO_IMAGES_DIR);
  editor.Open();
  editor.Memo().setPlainText(QString::fromStdString(kA));
  QTest::mouseClick(editor.findChild<QPushButton*>("confirmButton"), Qt::LeftButton);
  QTest::mouseClick(editor.findChild<QPushButton*>("closeButton"), Qt::LeftButton);

  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The exact bytes show that the new file holds the feed section and nothing else.
  EXPECT_EQ(file.readAll(), QByteArray("[adres]\n0=") + kA.c_str() + "\n");
}

TEST_F(FeedEditorTest, AnAddressTypedTwiceIsConfirmedOnceAndTheSecondIsNamed) {
  OpenEditor();
  // The second line differs from kA only in the case of the scheme and host and in the final
  // slash, so it counts as the same feed. The last line repeats kB, and its digit 4 is dropped
  // with it: the first mention wins.
  TypeAddresses(QString::fromStdString(kA + "\nHTTP://A.example.pl/rss/\n" + kB + "\n4" + kB));
  EXPECT_EQ(FeedsInConfig(), (Entries{kA, kB}));
  const QString message = TakeMessage();
  EXPECT_TRUE(message.contains("HTTP://A.example.pl/rss/")) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromStdString(kB))) << message.toStdString();
  EXPECT_EQ(editor_->Memo().toPlainText(), QString::fromStdString(kA + "\n" + kB));
}

TEST_F(FeedEditorTest, ImportAddsTheFeedsTheListLacksAndSaysWhatItSkipped) {
  // One of the feeds in the imported file is already listed here with level 2 unticked, and the
  // import must leave that choice as it is.
  WriteConfig(QByteArray("[adres]\n0=") + kA.c_str() +
              "\n1=2http://kawiarnia.example.pl/rss.xml\n");
  OpenEditor();
  ChooseFile("importButton", "opmlImportDialog", Fixture("nested_categories.opml"));
  EXPECT_EQ(TakeMessage(),
            QString::fromUtf8("Zaimportowano 3 kanały, pominięto 2 (już na liście).\n"
                              "Pominięto adresy inne niż http i https: "
                              "feed://podcast.example.pl/rss."));
  // New feeds go after the existing ones and carry no digits.
  const Entries expected = {
      kA, "2http://kawiarnia.example.pl/rss.xml", "https://wiadomosci.example.pl/rss?kat=1&lim=20",
      "https://blog.example.pl/feed.atom", "http://tylko-tytul.example.pl/rss"};
  // Checked before the closing, because an import saves the list by itself.
  EXPECT_EQ(FeedsInConfig(), expected);
  EXPECT_EQ(Tree().LevelRow(0)->childCount(), 5);
  EXPECT_TRUE(Ticked(4, "https://blog.example.pl/feed.atom"));
  EXPECT_EQ(CloseEditor(), expected);
}

TEST_F(FeedEditorTest, OpmlDialogsOpenInTheHomeFolderAndThenWhereTheLastFileWasChosen) {
  OpenEditor();
  QFileDialog* first = OpenFileDialog("exportButton", "opmlExportDialog");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->directory().absolutePath(), QDir::homePath());
  // Cancelling chooses no file, so the remembered folder is set only by the import below.
  first->reject();
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor_->findChild<QFileDialog*>() == nullptr; }));

  ChooseFile("importButton", "opmlImportDialog", Fixture("nested_categories.opml"));
  TakeMessage();
  // The folder chosen while importing is expected in the export dialog as well, so the two share
  // one memory.
  for (const auto& [button, name] : {std::pair{"exportButton", "opmlExportDialog"},
                                     std::pair{"importButton", "opmlImportDialog"}}) {
    QFileDialog* next = OpenFileDialog(button, name);
    ASSERT_NE(next, nullptr);
    // Going through QDir removes the trailing slash that Fixture("") leaves, so both sides have
    // the same form.
    EXPECT_EQ(next->directory().absolutePath(), QDir(Fixture("")).absolutePath()) << name;
    next->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor_->findChild<QFileDialog*>() == nullptr; }));
  }
}

TEST_F(FeedEditorTest, AnExportImportedIntoAnEmptyListGivesItBackLevelsIncluded) {
  const Entries written = {"31" + kA, kB, "0" + kC};
  WriteConfig(QByteArray("[adres]\n0=") + written[0].c_str() + "\n1=" + written[1].c_str() +
              "\n2=" + written[2].c_str() + "\n");
  OpenEditor();
  const QString exported = folder_.filePath("lista.opml");
  ChooseFile("exportButton", "opmlExportDialog", exported);
  QFile file(exported);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Only the opening is compared; the content is proved by importing the file again below.
  EXPECT_TRUE(file.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml"));
  EXPECT_EQ(CloseEditor(), written);

  // Overwriting the file removes the feed section, so the next editor starts with an empty list
  // and the exported file is the only source of the feeds and their levels.
  WriteConfig("[config]\nCzas=10\n");
  OpenEditor();
  ChooseFile("importButton", "opmlImportDialog", exported);
  EXPECT_EQ(TakeMessage(),
            QString::fromUtf8("Zaimportowano 3 kanały, pominięto 0 (już na liście)."));
  EXPECT_EQ(FeedsInConfig(), written);
  EXPECT_EQ(Config().Value("config", "Czas"), "10");
}

TEST_F(FeedEditorTest, AHostileFeedListIsRefusedWithItsReasonAndTheListStays) {
  const QByteArray config = QByteArray("[adres]\n0=") + kA.c_str() + "\n";
  QString bomb = "<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY a \"aaaaaaaaaa\">";
  for (int i = 1; i < 10; ++i) {
    bomb += QString("<!ENTITY a%1 \"%2\">").arg(i).arg(QString("&a%1;").arg(i - 1).repeated(10));
  }
  bomb += "]><opml><body><outline text=\"&a9;\" xmlUrl=\"http://example.org/b\"/></body></opml>";
  const QByteArray deep = "<opml><body>" + QByteArray("<outline>").repeated(100'000) +
                          "<outline xmlUrl=\"http://example.org/d\"/></body></opml>";
  // Each row gives a file's content and a fragment of the reason the message must contain, so a
  // file refused for some other reason fails the test.
  const struct {
    const char* file;
    QByteArray bytes;
    qint64 size;  // made up to this with zeros, which take no room on disk
    const char* reason;
  } hostile[] = {
      {"bomba.opml", bomb.toUtf8(), 0, "deklaruje encje XML"},
      {"gleboki.opml", deep, 0, "błąd w wierszu 1, w kolumnie"},
      {"ogromny.opml", "<opml><body>", 64 * 1024 * 1024, "większy niż 8 MiB"},
      {"kanal.xml", "<rss><channel></channel></rss>", 0, "nie jest listą kanałów OPML"},
  };
  WriteConfig(config);
  OpenEditor();
  for (const auto& file : hostile) {
    const QString path = folder_.filePath(file.file);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(file.bytes);
    if (file.size != 0) {
      // Growing the file pads it to 64 MiB, well over the 8 MiB the message names as the limit.
      // Rows with size 0 keep just their bytes.
      ASSERT_TRUE(written.resize(file.size));
    }
    // Closing flushes the bytes before the editor opens the file by its path; the destructor would
    // do so only at the end of the loop body.
    written.close();
    ChooseFile("importButton", "opmlImportDialog", path);
    const QString message = TakeMessage();
    EXPECT_TRUE(message.contains(QString::fromUtf8(file.reason))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QString::fromUtf8("Lista kanałów się nie zmieniła.")))
        << message.toStdString();
    // The list still has its single feed after each refusal, so the files cannot add to one
    // another's effect.
    EXPECT_EQ(Tree().LevelRow(0)->childCount(), 1) << file.file;
  }
  QFile file(ConfigFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), config);
}

TEST_F(FeedEditorTest, ScreenshotWithAFewFeeds) {
  // The last entry is no web address, so the picture also shows how such a row is marked.
  WriteConfig(QByteArray("[adres]\n0=") + kA.c_str() + "\n1=30https://wiadomosci.example.pl/rss" +
              "\n2=" + kC.c_str() + "\n3=kanał bez adresu www\n");
  OpenEditor();
  QTest::qWait(600);  // the rows' opening animation
  const QString path = QDir(TEKVINO_SCREENSHOT_DIR).filePath("feed_editor.png");
  EXPECT_TRUE(editor_->grab().save(path, "PNG")) << path.toStdString();

  // What a confirmation did not take, in a box above the editor.
  editor_->Memo().appendPlainText(QString::fromStdString(kA + "/\nkrótki\nwww.example.pl/rss"));
  Click("confirmButton");
  QMessageBox* box = nullptr;
  // Waits here without TakeMessage, which would answer the box at once, while the picture needs it
  // open.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    box = editor_->findChild<QMessageBox*>("feedListMessage");
    return box != nullptr && box->isVisible();
  }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
  QTest::qWait(200);
  const QString withMessage = QDir(TEKVINO_SCREENSHOT_DIR).filePath("feed_editor_declined.png");
  // The box is a window of its own, which grab() on the editor would leave out, so the whole
  // screen is captured.
  EXPECT_TRUE(editor_->screen()->grabWindow(0).save(withMessage, "PNG"))
      << withMessage.toStdString();
  box->accept();
}

}  // namespace
}  // namespace tekvino
