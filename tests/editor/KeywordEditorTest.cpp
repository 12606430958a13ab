// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KeywordEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <cmath>

#include <gtest/gtest.h>

#include "common/LevelColours.h"
#include "editor/PatternTable.h"
#include "editor/PreviewTable.h"
#include "engine/IniFile.h"
#include "engine/KeywordLists.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Keyword lists are indexed from 0 by level less one, so level 3 is at lists[2] and level 4 at
// lists[3].
constexpr std::size_t kLevel3 = 2;
constexpr std::size_t kLevel4 = 3;

// The hand-written comment, the unrelated Dzwiek key and the order of the sections are there to be
// kept by a save. Tests where nothing may be saved compare the file with this text byte for byte.
constexpr char kConfig[] =
    "; written by hand\n[config]\nDzwiek=0\n[alert3]\n0=pożar\n[wyjatki]\n0=sport\n";

// The result of the lookup is used at once, so the level must be one that has colours; the tests
// pass 0 to 4 and 9.
QColor BarColour(int level) { return QColor::fromRgb(ColoursOfLevel(level)->barCentre); }

// WCAG's contrast ratio, from 1 (the same) to 21 (black on white).
double Contrast(const QColor& one, const QColor& other) {
  // Relative luminance: each channel is made linear first, then weighted by how bright the eye
  // finds it. Black gives 0 and white gives 1.
  const auto luminance = [](const QColor& colour) {
    // The sRGB curve is a straight line near black and a power of 2.4 above it; channels run from
    // 0 to 1.
    const auto linear = [](double channel) {
      return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  // Sorting the two luminances first makes the order of the arguments irrelevant and keeps the
  // ratio at 1 or more.
  const double lighter = std::max(luminance(one), luminance(other));
  const double darker = std::min(luminance(one), luminance(other));
  // The 0.05 keeps black from dividing by zero. White on black gives 1.05 / 0.05 = 21.
  return (lighter + 0.05) / (darker + 0.05);
}

// The window over a config.ini of its own and the titles of a cycle.
class KeywordEditorTest : public testing::Test {
 protected:
  // The file has to be there before the window is opened on it. A test that needs other lists
  // writes over it before it calls Open.
  void SetUp() override { WriteConfig(kConfig); }
  // The pointer is null when a test has already destroyed its window, as the last test does, so it
  // is checked first.
  void TearDown() override {
    if (editor_) {
      // Unsaved edits are let go without a question.
      editor_->Edits().setClean();
      editor_->close();
    }
  }

  // Opening for writing alone truncates the file, so the text replaces all that was there. The
  // file is flushed and closed when the local QFile goes out of scope, before the caller goes on.
  // A failed assertion leaves just this helper, not the test.
  void WriteConfig(const QByteArray& text) const {
    QFile file(ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // A file that cannot be opened reads as empty, which then fails the caller's comparison.
  QByteArray ReadConfig() const {
    QFile file(ConfigFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString ConfigFile() const { return folder_.filePath("config.ini"); }

  // With kConfig the first title has the level 3 keyword, the second has none and the third has
  // both the keyword and the exclusion "sport". A digit in front of a feed's address names a level
  // that feed does not want, so the second feed refuses level 3.
  KeywordEditor& Open() {
    return Open({{Win1250("Pożar hali w Łodzi"), FeedEntry("http://a.example.pl/rss")},
                 {Win1250("Zamach w centrum"), FeedEntry("3http://b.example.pl/rss")},
                 {Win1250("Mecz, sport i pożar"), FeedEntry("http://a.example.pl/rss")}});
  }
  // Waiting for the window to be exposed matters to the tests that measure columns, look at
  // visibility or ask for tooltips, since layout is settled only once the window is shown.
  KeywordEditor& Open(std::vector<PreviewTitle> titles, bool showExcluded = false) {
    editor_ = std::make_unique<KeywordEditor>(ConfigFile());
    editor_->Open(std::move(titles), showExcluded);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(editor_.get()));
    return *editor_;
  }

  // Looks a child up by object name and type together, so a widget of another class under the same
  // name counts as missing. ASSERT_NE cannot be used in a function that returns a value, so the
  // failure is recorded and the null pointer goes back to the caller.
  template <typename Widget>
  Widget* Find(const char* name) const {
    auto* widget = editor_->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // The bar colour of the stripe of the preview's row for the title (0 is the typed one).
  QColor Stripe(int titleRow) const {
    // Row 0 of the preview belongs to the typed title, so the opened titles start at row 1:
    // Stripe(0) reads the first opened title, Stripe(1) the second.
    return Find<PreviewTable>("previewTable")
        ->item(titleRow + 1, PreviewTable::kStripeColumn)
        ->background()
        .color();
  }

  // The tooltip the preview shows over a cell, empty for none; one shown before is gone first.
  QString TooltipOver(int titleRow, int column) const {
    // Qt hides a tooltip after a short delay. Without the wait, one left from an earlier call
    // could be taken for the answer to this one.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    auto* preview = Find<PreviewTable>("previewTable");
    // The item's rectangle is in the viewport's coordinates, which is why the event goes to the
    // viewport and not to the table. The help event needs the same point in screen coordinates as
    // well.
    const QPoint centre = preview->visualItemRect(preview->item(titleRow + 1, column)).center();
    QHelpEvent event(QEvent::ToolTip, centre, preview->viewport()->mapToGlobal(centre));
    // sendEvent delivers the event before it returns, so the tooltip can be looked for straight
    // away.
    QApplication::sendEvent(preview->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  // Types into a new row of the list as a person would: Enter, the text, Enter.
  void TypeNewPattern(const char* tableName, const QString& text, bool finish = true) {
    // With finish false the cell editor is left open, which lets a test look at the window in the
    // middle of an edit. Otherwise the helper returns once the editor is gone and the text is
    // committed.
    auto* table = Find<PatternTable>(tableName);
    table->setFocus();
    // Return pressed on the table itself, with no cell being edited, adds a row and opens its
    // editor. The table needs the focus for that.
    QTest::keyClick(table, Qt::Key_Return);
    auto* editor = table->findChild<QLineEdit*>("patternEditor");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text);
    if (!finish) return;
    QTest::keyClick(editor, Qt::Key_Return);
    // The view ends the edit from its event loop.
    QTRY_VERIFY(table->findChild<QLineEdit*>("patternEditor") == nullptr);
  }

  // Declared before the window on purpose: members are destroyed in reverse order, so the window
  // goes first and the folder with its config.ini is removed after it.
  QTemporaryDir folder_;
  std::unique_ptr<KeywordEditor> editor_;
};

// The chooser lists the levels from the highest down, so row 0 is level 4, row 1 is level 3, row 3
// is level 1 and row 4 holds the exclusions. The number in brackets is the count of patterns in
// that list.
TEST_F(KeywordEditorTest, ShowsEveryListsWholeNameAndEveryTitlesLevel) {
  KeywordEditor& editor = Open();
  EXPECT_EQ(editor.windowTitle(), QString::fromUtf8("Słowa kluczowe i wykluczenia"));
  auto* chooser = Find<QListWidget>("listChooser");
  ASSERT_EQ(chooser->count(), 5);
  EXPECT_EQ(chooser->item(0)->text(), QString::fromUtf8("Alerty wydarzeń - krytyczne (0)"));
  EXPECT_EQ(chooser->item(2)->text(), QString::fromUtf8("Alerty wydarzeń - wysokie (0)"));
  EXPECT_EQ(chooser->item(1)->text(), QString::fromUtf8("Alerty wydarzeń - bardzo wysokie (1)"));
  EXPECT_EQ(chooser->item(4)->text(), QString::fromUtf8("Wykluczenia (1)"));
  // Each name whole in the window as it first opens, and the window on the screen.
  for (int row = 0; row < chooser->count(); ++row) {
    // Two separate conditions: the row lies inside the viewport, so nothing has to be scrolled,
    // and it is at least as wide as its text, so the name is not cut.
    const QRect name = chooser->visualItemRect(chooser->item(row));
    EXPECT_TRUE(chooser->viewport()->rect().contains(name)) << row;
    EXPECT_GE(name.width(), chooser->fontMetrics().horizontalAdvance(chooser->item(row)->text()));
  }
  // frameGeometry includes the title bar and borders, which geometry would leave out.
  EXPECT_TRUE(editor.screen()->availableGeometry().contains(editor.frameGeometry()));
  // The first title matches "pożar" although it is written with a capital letter.
  EXPECT_EQ(Stripe(0), BarColour(3));
  EXPECT_EQ(Stripe(1), BarColour(0));
  EXPECT_EQ(Stripe(2), BarColour(0));  // excluded
  auto* table = Find<PatternTable>("alert3Patterns");
  // The count is of titles the pattern itself matches, before exclusions: the first and the third
  // both contain "pożar", so it is 2 even though the third is lowered to level 0.
  EXPECT_EQ(table->item(0, PatternTable::kCatchesColumn)->text(), "2");
  // The note shows the pattern as it is matched, with a Polish letter spelled out as a class of
  // both its cases.
  EXPECT_TRUE(table->item(0, PatternTable::kNoteColumn)->text().contains("[żŻ]"));
  // Every visible button, line edit and item view that can take the focus must have a name for
  // screen readers. Plain containers and hidden widgets are passed over.
  for (QWidget* control : editor.findChildren<QWidget*>()) {
    if (control->focusPolicy() == Qt::NoFocus || !control->isVisible()) continue;
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
        qobject_cast<QAbstractItemView*>(control)) {
      EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
  }
}

TEST_F(KeywordEditorTest, TypingAPatternRecoloursThePreviewAtEveryKeystroke) {
  Open();
  // The row is left uncommitted, so the colours below can come only from the text in the open
  // editor. "zamac" already matches "Zamach w centrum" and lifts it from 0 to 4.
  TypeNewPattern("alert4Patterns", "zamac", false);
  EXPECT_EQ(Stripe(1), BarColour(4));
  // The same editor now holds "zamacx", which no title contains, so the level falls back to 0
  // without the edit being ended.
  QTest::keyClick(Find<PatternTable>("alert4Patterns")->findChild<QLineEdit*>("patternEditor"),
                  Qt::Key_X);
  EXPECT_EQ(Stripe(1), BarColour(0));
  // The feed of that title does not want level 3, and says so.
  EXPECT_TRUE(Find<PreviewTable>("previewTable")
                  ->item(2, PreviewTable::kLevelColumn)
                  ->text()
                  .startsWith("informacyjny"));
}

// The filter compares each title's level under the saved lists with its level under the edited
// ones. The first title stays at 3 and the third stays excluded; the second moves from 0 to 4.
TEST_F(KeywordEditorTest, TheFilterShowsOnlyTitlesTheEditMoves) {
  Open();
  TypeNewPattern("alert4Patterns", "zamach");
  auto* preview = Find<PreviewTable>("previewTable");
  Find<QCheckBox>("changedOnly")->click();
  EXPECT_TRUE(preview->isRowHidden(1));
  EXPECT_FALSE(preview->isRowHidden(2));
  EXPECT_TRUE(preview->isRowHidden(3));
  EXPECT_TRUE(preview->isRowHidden(0)) << "no title typed";
  // The typed title is judged like the others: it has no keyword in the saved lists and a level 4
  // one in the edited lists, so its row comes into view while the filter is on.
  Find<QLineEdit>("testTitle")->setText(QString::fromUtf8("Zamach stanu"));
  EXPECT_FALSE(preview->isRowHidden(0));
  EXPECT_EQ(preview->item(0, PreviewTable::kStripeColumn)->background().color(), BarColour(4));
}

TEST_F(KeywordEditorTest, AnInvalidPatternCannotBeSavedAndTheWindowSaysWhy) {
  KeywordEditor& editor = Open();
  // The bracket is never closed, so the pattern does not compile.
  TypeNewPattern("alert4Patterns", "(zamach");
  auto* save = Find<QPushButton>("saveButton");
  EXPECT_FALSE(save->isEnabled());
  auto* status = Find<QLabel>("statusLine");
  EXPECT_TRUE(status->text().contains(
      QString::fromUtf8("niepoprawne wyrażenie regularne: brak nawiasu zamykającego „)”")));
  // "missing" is a word of PCRE2's own English message, which belongs in the tooltip and not in
  // the Polish status line.
  EXPECT_FALSE(status->text().contains("missing"));
  EXPECT_EQ(status->toolTip(), "PCRE2: missing closing parenthesis");
  QTableWidgetItem* note = Find<PatternTable>("alert4Patterns")->item(0, PatternTable::kNoteColumn);
  // The pattern has 7 characters and the fault is found past the last of them, so counting from 1
  // gives character 8, with the marker at the end of the text.
  EXPECT_TRUE(note->text().contains(QString::fromUtf8("znak 8: (zamach▸")));
  EXPECT_EQ(note->toolTip(), note->text() + "\nPCRE2: missing closing parenthesis");
  // The shortcut and a direct call are both tried, because a disabled button alone would not stop
  // either of them. The file must be unchanged after both.
  QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(editor.Save());
  EXPECT_EQ(ReadConfig(), kConfig);
}

TEST_F(KeywordEditorTest, SavesWhatIsShownKeepingEverythingElse) {
  KeywordEditor& editor = Open();
  // The spy is set up before the edit, so the count of 1 further down also shows that typing alone
  // emits nothing.
  QSignalSpy saved(&editor, &KeywordEditor::listsSaved);
  TypeNewPattern("alert4Patterns", "zamach");
  Find<QCheckBox>("polishLetters")->click();
  QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(saved.count(), 1);
  // Keys that exist stay where they are, the new setting joins the end of its own section, and a
  // section the file did not have is added at the end after a blank line.
  EXPECT_EQ(ReadConfig(),
            QByteArray("; written by hand\n[config]\nDzwiek=0\nPolskieLitery=1\n[alert3]\n"
                       "0=pożar\n[wyjatki]\n0=sport\n\n[alert4]\n0=zamach\n"));
  // The signal carries the lists as saved, so a receiver does not have to read the file again.
  const auto keywords = saved.at(0).at(0).value<KeywordLists>();
  EXPECT_TRUE(keywords.polishLetters);
  EXPECT_EQ(keywords.lists[kLevel4].at(0).text, "zamach");
}

TEST_F(KeywordEditorTest, UndoAndRedoFollowTheKeyboard) {
  KeywordEditor& editor = Open();
  auto* table = Find<PatternTable>("alert3Patterns");
  // Adding a pattern makes two undo steps, the empty row and then its text. That is why the
  // shortcut is pressed twice in each direction.
  TypeNewPattern("alert4Patterns", "zamach");
  EXPECT_EQ(Stripe(1), BarColour(4));
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);  // the text
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);  // the row
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel4].size(), 0U);
  EXPECT_EQ(Stripe(1), BarColour(0));
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Stripe(1), BarColour(4));

  table->setFocus();
  // Delete acts on the current row, so the cell has to be chosen first.
  table->setCurrentCell(0, 0);
  QTest::keyClick(table, Qt::Key_Delete);
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel3].size(), 0U);
  // "pożar" was the only pattern that matched the first title, so its level drops from 3 to 0.
  EXPECT_EQ(Stripe(0), BarColour(0));
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Stripe(0), BarColour(3));
  EXPECT_EQ(table->item(0, 0)->text(), QString::fromUtf8("pożar"));
}

TEST_F(KeywordEditorTest, MovesAPatternToAnotherList) {
  KeywordEditor& editor = Open();
  auto* table = Find<PatternTable>("alert3Patterns");
  // Row 1 of the chooser is the level 3 list. It has to be the chosen one, because the shortcut
  // moves the current pattern of the list in view.
  Find<QListWidget>("listChooser")->setCurrentRow(1);
  table->setCurrentCell(0, 0);
  QTest::keyClick(&editor, Qt::Key_1, Qt::AltModifier);  // to the first list, critical
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel3].size(), 0U);
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel4].size(), 1U);
  // Both lists have changed, and the title has followed its pattern from level 3 to level 4.
  EXPECT_EQ(Stripe(0), BarColour(4));
}

TEST_F(KeywordEditorTest, AFullListSaysSoAndTakesNoMore) {
  QByteArray config = "[alert1]\n";
  // The bound is inclusive: keys 0 to 200 make 201 patterns, which fills the list.
  for (int key = 0; key <= 200; ++key)
    config += QByteArray::number(key) + "=w" + QByteArray::number(key) + "\n";
  WriteConfig(config);
  KeywordEditor& editor = Open();
  auto* table = Find<PatternTable>("alert1Patterns");
  Find<QListWidget>("listChooser")->setCurrentRow(3);
  table->setFocus();
  // On a list with room this key would add a row. Here the size stays at 201 and the status line
  // names that limit.
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(editor.Preview().Keywords().lists[0].size(), 201U);
  EXPECT_TRUE(Find<QLabel>("statusLine")->text().contains("201"));
}

TEST_F(KeywordEditorTest, AHandEditOnDiskIsToldAndNeverWrittenOver) {
  KeywordEditor& editor = Open();
  TypeNewPattern("alert4Patterns", "zamach");
  // The edit on disk touches one of the lists, which is what makes it a conflict with the unsaved
  // pattern.
  const QByteArray byHand = QByteArray(kConfig) + "[alert2]\n0=wybory\n";
  WriteConfig(byHand);
  auto* notice = Find<QWidget>("diskNotice");
  // The window learns of the change from its event loop some time after the write, so the test
  // polls for up to 5 seconds.
  EXPECT_TRUE(QTest::qWaitFor([notice] { return notice->isVisible(); }, 5000));
  EXPECT_FALSE(editor.Save());
  EXPECT_EQ(ReadConfig(), byHand);
  // Reading again takes the lists from the disk and drops the unsaved edit: "wybory" appears at
  // level 2 and the level 4 list is empty.
  QTest::mouseClick(Find<QPushButton>("readAgainButton"), Qt::LeftButton);
  EXPECT_FALSE(notice->isVisible());
  EXPECT_EQ(editor.Preview().Keywords().lists[1].at(0).text, "wybory");
  EXPECT_TRUE(editor.Preview().Keywords().lists[kLevel4].empty());
}

TEST_F(KeywordEditorTest, AChangeOutsideTheListsIsNoReasonToStop) {
  KeywordEditor& editor = Open();
  TypeNewPattern("alert4Patterns", "zamach");
  // Only a setting outside the lists differs, so the two edits do not collide.
  WriteConfig(QByteArray(kConfig).replace("Dzwiek=0", "Dzwiek=1"));
  // An absence cannot be waited for, so the window gets a fixed time in which a notice could have
  // come.
  QTest::qWait(300);
  EXPECT_FALSE(Find<QWidget>("diskNotice")->isVisible());
  EXPECT_TRUE(editor.Save());
  // The save starts from the file as it is on disk now. Had it used the text read at opening,
  // Dzwiek would be back at 0.
  EXPECT_TRUE(ReadConfig().contains("Dzwiek=1"));
  EXPECT_TRUE(ReadConfig().contains("[alert4]\n0=zamach"));
}

TEST_F(KeywordEditorTest, ClosingWithUnsavedEditsAsks) {
  KeywordEditor& editor = Open();
  TypeNewPattern("alert4Patterns", "zamach");
  QString asked;
  // The timer has to be armed before close() is called, because the question runs an event loop of
  // its own and close() returns only after an answer. If no box comes up, the text stays empty and
  // the check below fails.
  QTimer::singleShot(50, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked = box->text();
    box->button(QMessageBox::Cancel)->click();
  });
  editor.close();
  EXPECT_EQ(asked, QString::fromUtf8("Zapisać zmiany?"));
  // Cancel stops the closing and keeps the edit, so the second close has something to ask about
  // again.
  EXPECT_TRUE(editor.isVisible());
  // This time the answer is Yes, which saves the lists and lets the window go.
  QTimer::singleShot(50, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->button(QMessageBox::Yes)->click();
    }
  });
  editor.close();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_TRUE(ReadConfig().contains("[alert4]\n0=zamach"));
  // The size is kept for the next opening.
  EXPECT_TRUE(ReadConfig().contains("[OknoSlow]\nSzerokosc="));
}

TEST_F(KeywordEditorTest, ChosenTextBecomesAnEscapedPatternAndPinsAreChecked) {
  KeywordEditor& editor = Open();
  auto* preview = Find<PreviewTable>("previewTable");
  // Row 2 is the second opened title. Making its cell current copies the title into the field
  // where part of it can be selected.
  preview->setCurrentCell(2, PreviewTable::kTitleColumn);
  auto* chosen = Find<QLineEdit>("chosenTitle");
  EXPECT_EQ(chosen->text(), QString::fromUtf8("Zamach w centrum"));
  // The first 6 characters are "Zamach"; the pattern keeps the case of the selection.
  chosen->setSelection(0, 6);
  auto* add = Find<QToolButton>("addChosenButton");
  add->menu()->actions().at(0)->trigger();  // critical
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel4].at(0).text, "Zamach");

  // A pin records the level a title must keep. It is written to its own file at once, without
  // waiting for a save of the lists.
  Find<QToolButton>("pinButton")->menu()->actions().at(0)->trigger();  // must stay critical
  EXPECT_TRUE(QFile::exists(folder_.filePath("przypiete-tytuly.txt")));
  // The undo takes the new pattern away, the pinned title is no longer critical, and the status
  // line names it.
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Find<QLabel>("statusLine")->text().contains("Zamach w centrum"));
}

TEST_F(KeywordEditorTest, ARefusedWriteNamesTheFileAndKeepsItWhole) {
  KeywordEditor& editor = Open();
  TypeNewPattern("alert4Patterns", "zamach");
  // The test acts as nobody: it may read the folder and the file, and write neither.
  const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
  // The execute bits are needed to enter the folder at all. With no write bit for others, no new
  // file can be made beside config.ini either.
  ASSERT_TRUE(QFile::setPermissions(folder_.path(), readable | QFileDevice::ExeOwner |
                                                        QFileDevice::ExeGroup |
                                                        QFileDevice::ExeOther));
  ASSERT_TRUE(QFile::setPermissions(ConfigFile(), readable));
  QString told;
  // The error box is modal and would hold Save() up, so its answer is arranged beforehand.
  QTimer::singleShot(50, [&told] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  {
    // The change of user lasts for this block alone, so the permissions can be given back and the
    // file read afterwards.
    const AsOrdinaryUser user;
    EXPECT_FALSE(editor.Save());
  }
  const std::string expected =
      "Nie można zapisać pliku " + ConfigFile().toStdString() + " (brak uprawnień).";
  // The box and the status line give the same sentence, with the full path and the reason.
  EXPECT_EQ(told.toStdString(), expected);
  EXPECT_EQ(Find<QLabel>("statusLine")->text().toStdString(), expected);
  ASSERT_TRUE(
      QFile::setPermissions(ConfigFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(ReadConfig(), kConfig);
}

TEST_F(KeywordEditorTest, APatternFromASelectionHasNoBlankAtEitherEnd) {
  // Start and length count characters as the line edit does. "Trzęsienie ziemi" has 16, so a
  // length of 17 takes in the blank after it, and 18 from position 4 takes in the blank before and
  // the no-break space after. The last row also has characters with a meaning in patterns, which
  // must come out escaped.
  const struct {
    const char* title;
    int start;
    int length;
    const char* pattern;
  } cases[] = {
      {"Trzęsienie ziemi w Japonii", 0, 17, "Trzęsienie ziemi"},
      {"Znów trzęsienie ziemi\u00A0w Japonii", 4, 18, "trzęsienie ziemi"},
      {"Alarm:\ttrzęsienie ziemi\t", 6, 18, "trzęsienie ziemi"},
      {"   (Trzęsienie ziemi?)   ", 0, 25, "\\(Trzęsienie ziemi\\?\\)"},
  };
  KeywordEditor& editor =
      Open({{Win1250("Trzęsienie ziemi, dwie ofiary"), FeedEntry("http://a.pl")},
            {Win1250("Nocą trzęsienie ziemi"), FeedEntry("http://a.pl")}});
  auto* chosen = Find<QLineEdit>("chosenTitle");
  auto* add = Find<QToolButton>("addChosenButton");
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    Find<QLineEdit>("testTitle")->setText(QString::fromUtf8(cases[row].title));
    // Going to another row first makes the move to row 0 a real change. From the second pass on,
    // row 0 is already current, and setting it again would not refresh the chosen title.
    Find<PreviewTable>("previewTable")->setCurrentCell(1, PreviewTable::kTitleColumn);
    Find<PreviewTable>("previewTable")->setCurrentCell(0, PreviewTable::kTitleColumn);
    ASSERT_EQ(chosen->text(), QString::fromUtf8(cases[row].title));
    chosen->setSelection(cases[row].start, cases[row].length);
    add->menu()->actions().at(0)->trigger();  // critical
    // Each pass adds one pattern to the same list and none is removed, so the pass number is also
    // the pattern's index.
    const PatternPlace place{kLevel4, row};
    // Patterns are held in Windows-1250, so the expected text is converted before it is compared.
    // The last pattern matches neither title, as it asks for the brackets and the question mark
    // literally.
    EXPECT_EQ(editor.Preview().Pattern(place), Win1250(cases[row].pattern)) << row;
    // Both titles: the words before a comma and at the end.
    EXPECT_EQ(editor.Preview().Report(place).catches, row == 3 ? 0U : 2U) << row;
  }
  EXPECT_TRUE(editor.Save());
  // Patterns that differ only in case are kept as separate entries, numbered from 0 in the order
  // they were added.
  EXPECT_TRUE(ReadConfig().contains("[alert4]\n0=Trzęsienie ziemi\n1=trzęsienie ziemi\n"));
}

TEST_F(KeywordEditorTest, ThePreviewPaintsEveryLevelInTheBarsColourWithWordsThatStandOut) {
  WriteConfig(
      "[alert1]\n0=wybory\n[alert2]\n0=burza\n[alert3]\n0=pożar\n[alert4]\n0=zamach\n"
      "[wyjatki]\n0=symulacja\n");
  Open({{Win1250("Prognoza pogody"), FeedEntry("http://a.pl")},
        {Win1250("Wybory w gminie"), FeedEntry("http://a.pl")},
        {Win1250("Burza nad miastem"), FeedEntry("http://a.pl")},
        {Win1250("Pożar lasu"), FeedEntry("http://a.pl")},
        {Win1250("Zamach stanu"), FeedEntry("http://a.pl")},
        {Win1250("Ćwiczenia: pożar to symulacja"), FeedEntry("http://a.pl")}},
       true);
  auto* preview = Find<PreviewTable>("previewTable");
  // One expected level for each title in turn. The last title has both a keyword and an exclusion,
  // and is shown as 9 because the window was opened with excluded titles shown.
  const int levels[] = {0, 1, 2, 3, 4, 9};
  for (int title = 0; title < 6; ++title) {
    const QTableWidgetItem* level = preview->item(title + 1, PreviewTable::kLevelColumn);
    EXPECT_EQ(Stripe(title), BarColour(levels[title])) << title;
    EXPECT_EQ(level->background().color(), BarColour(levels[title])) << title;
    // 4.5 is the lowest contrast WCAG's AA level accepts for text of normal size.
    EXPECT_GE(Contrast(level->foreground().color(), level->background().color()), 4.5) << title;
  }
}

TEST_F(KeywordEditorTest, ACutCellShowsItsWholeTextInATooltipAndAWideWindowGivesTheTitleRoom) {
  const QString longTitle = QString::fromUtf8(
      "Ćwiczenia ewakuacyjne w szkole podstawowej nr 12 w Gdańsku: pożar to tylko symulacja");
  WriteConfig("[alert3]\n0=pożar\n[wyjatki]\n0=symulacja\n");
  // The exclusion lowers the long title to level 0, and the "0" in front of its feed refuses that
  // level. This gives the level column its long text.
  Open({{Win1250(longTitle.toStdString()), FeedEntry("0http://a.example.pl/rss")},
        {Win1250("Krótki"), FeedEntry("http://a.example.pl/rss")}});
  auto* preview = Find<PreviewTable>("previewTable");
  const QString unwanted = QString::fromUtf8("informacyjny – kanał go nie chce");
  ASSERT_EQ(preview->item(1, PreviewTable::kLevelColumn)->text(), unwanted);

  // The window as it first opens has no room for the long title.
  EXPECT_EQ(TooltipOver(0, PreviewTable::kTitleColumn), longTitle);
  EXPECT_EQ(TooltipOver(1, PreviewTable::kTitleColumn), QString()) << "a whole text has none";
  EXPECT_EQ(TooltipOver(0, PreviewTable::kLevelColumn), QString()) << "the level is whole";

  editor_->showMaximized();
  // Maximizing takes effect later, so the width is polled. The screen must be wider than 1800
  // pixels for this to pass.
  ASSERT_TRUE(QTest::qWaitFor([this] { return editor_->width() > 1800; }));
  // The column is now wider than the title's text, so the tooltip over the same cell has to
  // disappear.
  EXPECT_GT(preview->columnWidth(PreviewTable::kTitleColumn),
            preview->fontMetrics().horizontalAdvance(longTitle));
  EXPECT_EQ(TooltipOver(0, PreviewTable::kTitleColumn), QString()) << "the long title is whole";
  // The extra room goes to the title, yet no other column may be left so narrow that its text is
  // cut.
  for (const int column :
       {PreviewTable::kFeedColumn, PreviewTable::kLevelColumn, PreviewTable::kPatternColumn}) {
    EXPECT_GT(preview->columnWidth(PreviewTable::kTitleColumn), preview->columnWidth(column));
    EXPECT_EQ(TooltipOver(0, column), QString()) << column;
  }
  EXPECT_GE(preview->columnWidth(PreviewTable::kLevelColumn),
            preview->fontMetrics().horizontalAdvance(unwanted));
}

TEST_F(KeywordEditorTest, TheExclusionsSayThatTheyLowerAnAlertRatherThanDropIt) {
  Open();
  auto* chooser = Find<QListWidget>("listChooser");
  auto* note = Find<QLabel>("exclusionNote");
  EXPECT_FALSE(note->isVisible());
  // Row 4 is the list of exclusions, the one list this note belongs to.
  chooser->setCurrentRow(4);
  ASSERT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().startsWith(QString::fromUtf8("Wykluczenie nie usuwa alertu")));
  EXPECT_TRUE(
      note->text().contains(QString::fromUtf8("„Pokaż alerty pominięte przez wykluczenie”")));
  // The label wraps, so its needed height depends on its width; a lower label would hide the last
  // lines.
  EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "every line of it shown";
  chooser->setCurrentRow(0);
  EXPECT_FALSE(note->isVisible());
}

// Pictures of the window for people to look at: keyword_*.png in the build folder.
TEST_F(KeywordEditorTest, WritesPicturesOfTheWindow) {
  WriteConfig(
      "[alert1]\n0=wybory\n[alert2]\n0=burza\n[alert3]\n0=pożar\n[alert4]\n0=zamach\n"
      "[wyjatki]\n0=symulacja\n");
  KeywordEditor& editor =
      Open({{Win1250("Prognoza pogody na weekend: słonecznie i ciepło"), FeedEntry("http://a.pl")},
            {Win1250("Wybory uzupełniające w gminie Nowa Wieś"), FeedEntry("http://b.pl")},
            {Win1250("Burza nad Krakowem, zerwane linie"), FeedEntry("http://a.pl")},
            {Win1250("Pożar hali magazynowej pod Łodzią"), FeedEntry("2http://c.pl")},
            {Win1250("Zamach stanu w stolicy, lotnisko zamknięte"), FeedEntry("http://b.pl")},
            {Win1250("Ćwiczenia ewakuacyjne w szkole: pożar to tylko symulacja"),
             FeedEntry("http://a.pl")}},
           true);
  // Pending events are handled before the grab, so that the picture shows the layout and colours
  // of the latest change. TEKVINO_SCREENSHOT_DIR must come from the build.
  const auto save = [&editor](const char* name) {
    QApplication::processEvents();
    const QString path = QDir(TEKVINO_SCREENSHOT_DIR).filePath(QString("keyword_%1.png").arg(name));
    EXPECT_TRUE(editor.grab().save(path)) << path.toStdString();
  };
  save("levels");
  Find<QListWidget>("listChooser")->setCurrentRow(4);
  save("exclusions");
  Find<QListWidget>("listChooser")->setCurrentRow(0);
  // The bracket is left open so that the picture shows the error. The state carries over: the wide
  // picture that follows still has this pattern in it.
  TypeNewPattern("alert4Patterns", "(zamach|wybory");
  save("error");
  editor.showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&editor] { return editor.width() > 1800; }));
  save("wide");
}

// The program's end takes the window down whatever it is doing: the row being typed into is
// committed as the window goes, and that reaches nothing. Nothing is asked, saved or written,
// and nothing of the window stays behind.
TEST_F(KeywordEditorTest, GoesDownInTheMiddleOfAnEdit) {
  KeywordEditor& editor = Open();
  QSignalSpy saved(&editor, &KeywordEditor::listsSaved);
  TypeNewPattern("alert4Patterns", "zama", false);
  auto* table = Find<PatternTable>("alert4Patterns");
  // The spy keeps its own record of the arguments, so it can be read after the table is gone.
  QSignalSpy committed(table, &PatternTable::patternEdited);
  // A QPointer turns null when its widget is destroyed, which a plain pointer could not tell.
  const QPointer<QLineEdit> typing = table->findChild<QLineEdit*>("patternEditor");
  ASSERT_FALSE(typing.isNull());
  // The new row alone already counts as an unsaved edit, so a question would have a reason to
  // appear.
  ASSERT_FALSE(editor.Edits().isClean());
  // A question would hold the window's end up; it is answered, and told, if one comes.
  QString asked;
  // The timer is a local object, so it stops with the test and cannot fire later into a variable
  // that is gone.
  QTimer answer;
  answer.setSingleShot(true);
  answer.callOnTimeout([&asked] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      asked = box->text();
      box->reject();
    }
  });
  answer.start(50);
  // The window is destroyed without close() being called, and the open cell editor goes with it.
  editor_.reset();
  QApplication::processEvents();
  // Exactly one commit comes out of the destruction, with the half-typed text as its third
  // argument. The checks after it show that it had no effect.
  ASSERT_EQ(committed.count(), 1);
  EXPECT_EQ(committed.at(0).at(2).toString(), "zama");
  EXPECT_TRUE(typing.isNull());
  EXPECT_EQ(asked, QString());
  EXPECT_EQ(saved.count(), 0);
  EXPECT_EQ(ReadConfig(), kConfig);
  EXPECT_FALSE(QFile::exists(folder_.filePath("przypiete-tytuly.txt")));
}

}  // namespace
}  // namespace tekvino
