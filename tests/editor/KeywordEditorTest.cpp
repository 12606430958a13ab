// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KeywordEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "bar/LevelStyle.h"
#include "editor/PatternTable.h"
#include "editor/PreviewTable.h"
#include "engine/IniFile.h"
#include "engine/KeywordLists.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

constexpr std::size_t kLevel3 = 2;
constexpr std::size_t kLevel4 = 3;

constexpr char kConfig[] =
    "; written by hand\n[config]\nDzwiek=0\n[alert3]\n0=pożar\n[wyjatki]\n0=sport\n";

// The window over a config.ini of its own and the titles of a cycle.
class KeywordEditorTest : public testing::Test {
 protected:
  void SetUp() override { WriteConfig(kConfig); }
  void TearDown() override {
    if (editor_) {
      // Unsaved edits are let go without a question.
      editor_->Edits().setClean();
      editor_->close();
    }
  }

  void WriteConfig(const QByteArray& text) const {
    QFile file(ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray ReadConfig() const {
    QFile file(ConfigFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString ConfigFile() const { return folder_.filePath("config.ini"); }

  KeywordEditor& Open() {
    editor_ = std::make_unique<KeywordEditor>(ConfigFile());
    editor_->Open({{Win1250("Pożar hali w Łodzi"), FeedEntry("http://a.example.pl/rss")},
                   {Win1250("Zamach w centrum"), FeedEntry("3http://b.example.pl/rss")},
                   {Win1250("Mecz, sport i pożar"), FeedEntry("http://a.example.pl/rss")}},
                  false);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(editor_.get()));
    return *editor_;
  }

  template <typename Widget>
  Widget* Find(const char* name) const {
    auto* widget = editor_->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // The bar colour of the stripe of the preview's row for the title (0 is the typed one).
  QColor Stripe(int titleRow) const {
    return Find<PreviewTable>("previewTable")
        ->item(titleRow + 1, PreviewTable::kStripeColumn)
        ->background()
        .color();
  }

  // Types into a new row of the list as a person would: Enter, the text, Enter.
  void TypeNewPattern(const char* tableName, const QString& text, bool finish = true) {
    auto* table = Find<PatternTable>(tableName);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Return);
    auto* editor = table->findChild<QLineEdit*>("patternEditor");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text);
    if (!finish) return;
    QTest::keyClick(editor, Qt::Key_Return);
    // The view ends the edit from its event loop.
    QTRY_VERIFY(table->findChild<QLineEdit*>("patternEditor") == nullptr);
  }

  QTemporaryDir folder_;
  std::unique_ptr<KeywordEditor> editor_;
};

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
    const QRect name = chooser->visualItemRect(chooser->item(row));
    EXPECT_TRUE(chooser->viewport()->rect().contains(name)) << row;
    EXPECT_GE(name.width(), chooser->fontMetrics().horizontalAdvance(chooser->item(row)->text()));
  }
  EXPECT_TRUE(editor.screen()->availableGeometry().contains(editor.frameGeometry()));
  EXPECT_EQ(Stripe(0), StyleForLevel(3)->end);
  EXPECT_EQ(Stripe(1), StyleForLevel(0)->end);
  EXPECT_EQ(Stripe(2), StyleForLevel(0)->end);  // excluded
  auto* table = Find<PatternTable>("alert3Patterns");
  EXPECT_EQ(table->item(0, PatternTable::kCatchesColumn)->text(), "2");
  EXPECT_TRUE(table->item(0, PatternTable::kNoteColumn)->text().contains("[żŻ]"));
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
  TypeNewPattern("alert4Patterns", "zamac", false);
  EXPECT_EQ(Stripe(1), StyleForLevel(4)->end);
  QTest::keyClick(Find<PatternTable>("alert4Patterns")->findChild<QLineEdit*>("patternEditor"),
                  Qt::Key_X);
  EXPECT_EQ(Stripe(1), StyleForLevel(0)->end);
  // The feed of that title does not want level 3, and says so.
  EXPECT_TRUE(Find<PreviewTable>("previewTable")
                  ->item(2, PreviewTable::kLevelColumn)
                  ->text()
                  .startsWith("informacyjny"));
}

TEST_F(KeywordEditorTest, TheFilterShowsOnlyTitlesTheEditMoves) {
  Open();
  TypeNewPattern("alert4Patterns", "zamach");
  auto* preview = Find<PreviewTable>("previewTable");
  Find<QCheckBox>("changedOnly")->click();
  EXPECT_TRUE(preview->isRowHidden(1));
  EXPECT_FALSE(preview->isRowHidden(2));
  EXPECT_TRUE(preview->isRowHidden(3));
  EXPECT_TRUE(preview->isRowHidden(0)) << "no title typed";
  Find<QLineEdit>("testTitle")->setText(QString::fromUtf8("Zamach stanu"));
  EXPECT_FALSE(preview->isRowHidden(0));
  EXPECT_EQ(preview->item(0, PreviewTable::kStripeColumn)->background().color(),
            StyleForLevel(4)->end);
}

TEST_F(KeywordEditorTest, AnInvalidPatternCannotBeSavedAndTheWindowSaysWhy) {
  KeywordEditor& editor = Open();
  TypeNewPattern("alert4Patterns", "(zamach");
  auto* save = Find<QPushButton>("saveButton");
  EXPECT_FALSE(save->isEnabled());
  EXPECT_TRUE(Find<QLabel>("statusLine")
                  ->text()
                  .contains(QString::fromUtf8(
                      "niepoprawne wyrażenie regularne (PCRE2: missing closing parenthesis)")));
  EXPECT_TRUE(Find<PatternTable>("alert4Patterns")
                  ->item(0, PatternTable::kNoteColumn)
                  ->text()
                  .contains(QString::fromUtf8("znak 8: (zamach▸")));
  QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(editor.Save());
  EXPECT_EQ(ReadConfig(), kConfig);
}

TEST_F(KeywordEditorTest, SavesWhatIsShownKeepingEverythingElse) {
  KeywordEditor& editor = Open();
  QSignalSpy saved(&editor, &KeywordEditor::listsSaved);
  TypeNewPattern("alert4Patterns", "zamach");
  Find<QCheckBox>("polishLetters")->click();
  QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(saved.count(), 1);
  EXPECT_EQ(ReadConfig(),
            QByteArray("; written by hand\n[config]\nDzwiek=0\nPolskieLitery=1\n[alert3]\n"
                       "0=pożar\n[wyjatki]\n0=sport\n\n[alert4]\n0=zamach\n"));
  const auto keywords = saved.at(0).at(0).value<KeywordLists>();
  EXPECT_TRUE(keywords.polishLetters);
  EXPECT_EQ(keywords.lists[kLevel4].at(0).text, "zamach");
}

TEST_F(KeywordEditorTest, UndoAndRedoFollowTheKeyboard) {
  KeywordEditor& editor = Open();
  auto* table = Find<PatternTable>("alert3Patterns");
  TypeNewPattern("alert4Patterns", "zamach");
  EXPECT_EQ(Stripe(1), StyleForLevel(4)->end);
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);  // the text
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);  // the row
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel4].size(), 0U);
  EXPECT_EQ(Stripe(1), StyleForLevel(0)->end);
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Stripe(1), StyleForLevel(4)->end);

  table->setFocus();
  table->setCurrentCell(0, 0);
  QTest::keyClick(table, Qt::Key_Delete);
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel3].size(), 0U);
  EXPECT_EQ(Stripe(0), StyleForLevel(0)->end);
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Stripe(0), StyleForLevel(3)->end);
  EXPECT_EQ(table->item(0, 0)->text(), QString::fromUtf8("pożar"));
}

TEST_F(KeywordEditorTest, MovesAPatternToAnotherList) {
  KeywordEditor& editor = Open();
  auto* table = Find<PatternTable>("alert3Patterns");
  Find<QListWidget>("listChooser")->setCurrentRow(1);
  table->setCurrentCell(0, 0);
  QTest::keyClick(&editor, Qt::Key_1, Qt::AltModifier);  // to the first list, critical
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel3].size(), 0U);
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel4].size(), 1U);
  EXPECT_EQ(Stripe(0), StyleForLevel(4)->end);
}

TEST_F(KeywordEditorTest, AFullListSaysSoAndTakesNoMore) {
  QByteArray config = "[alert1]\n";
  for (int key = 0; key <= 200; ++key)
    config += QByteArray::number(key) + "=w" + QByteArray::number(key) + "\n";
  WriteConfig(config);
  KeywordEditor& editor = Open();
  auto* table = Find<PatternTable>("alert1Patterns");
  Find<QListWidget>("listChooser")->setCurrentRow(3);
  table->setFocus();
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(editor.Preview().Keywords().lists[0].size(), 201U);
  EXPECT_TRUE(Find<QLabel>("statusLine")->text().contains("201"));
}

TEST_F(KeywordEditorTest, AHandEditOnDiskIsToldAndNeverWrittenOver) {
  KeywordEditor& editor = Open();
  TypeNewPattern("alert4Patterns", "zamach");
  const QByteArray byHand = QByteArray(kConfig) + "[alert2]\n0=wybory\n";
  WriteConfig(byHand);
  auto* notice = Find<QWidget>("diskNotice");
  EXPECT_TRUE(QTest::qWaitFor([notice] { return notice->isVisible(); }, 5000));
  EXPECT_FALSE(editor.Save());
  EXPECT_EQ(ReadConfig(), byHand);
  QTest::mouseClick(Find<QPushButton>("readAgainButton"), Qt::LeftButton);
  EXPECT_FALSE(notice->isVisible());
  EXPECT_EQ(editor.Preview().Keywords().lists[1].at(0).text, "wybory");
  EXPECT_TRUE(editor.Preview().Keywords().lists[kLevel4].empty());
}

TEST_F(KeywordEditorTest, AChangeOutsideTheListsIsNoReasonToStop) {
  KeywordEditor& editor = Open();
  TypeNewPattern("alert4Patterns", "zamach");
  WriteConfig(QByteArray(kConfig).replace("Dzwiek=0", "Dzwiek=1"));
  QTest::qWait(300);
  EXPECT_FALSE(Find<QWidget>("diskNotice")->isVisible());
  EXPECT_TRUE(editor.Save());
  EXPECT_TRUE(ReadConfig().contains("Dzwiek=1"));
  EXPECT_TRUE(ReadConfig().contains("[alert4]\n0=zamach"));
}

TEST_F(KeywordEditorTest, ClosingWithUnsavedEditsAsks) {
  KeywordEditor& editor = Open();
  TypeNewPattern("alert4Patterns", "zamach");
  QString asked;
  QTimer::singleShot(50, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked = box->text();
    box->button(QMessageBox::Cancel)->click();
  });
  editor.close();
  EXPECT_EQ(asked, QString::fromUtf8("Zapisać zmiany?"));
  EXPECT_TRUE(editor.isVisible());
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
  preview->setCurrentCell(2, PreviewTable::kTitleColumn);
  auto* chosen = Find<QLineEdit>("chosenTitle");
  EXPECT_EQ(chosen->text(), QString::fromUtf8("Zamach w centrum"));
  chosen->setSelection(0, 6);
  auto* add = Find<QToolButton>("addChosenButton");
  add->menu()->actions().at(0)->trigger();  // critical
  EXPECT_EQ(editor.Preview().Keywords().lists[kLevel4].at(0).text, "Zamach");

  Find<QToolButton>("pinButton")->menu()->actions().at(0)->trigger();  // must stay critical
  EXPECT_TRUE(QFile::exists(folder_.filePath("przypiete-tytuly.txt")));
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Find<QLabel>("statusLine")->text().contains("Zamach w centrum"));
}

TEST_F(KeywordEditorTest, ARefusedWriteNamesTheFileAndKeepsItWhole) {
  KeywordEditor& editor = Open();
  TypeNewPattern("alert4Patterns", "zamach");
  // The test acts as nobody: it may read the folder and the file, and write neither.
  const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(folder_.path(), readable | QFileDevice::ExeOwner |
                                                        QFileDevice::ExeGroup |
                                                        QFileDevice::ExeOther));
  ASSERT_TRUE(QFile::setPermissions(ConfigFile(), readable));
  QString told;
  QTimer::singleShot(50, [&told] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  {
    const AsOrdinaryUser user;
    EXPECT_FALSE(editor.Save());
  }
  const std::string expected =
      "Nie można zapisać pliku " + ConfigFile().toStdString() + " (brak uprawnień).";
  EXPECT_EQ(told.toStdString(), expected);
  EXPECT_EQ(Find<QLabel>("statusLine")->text().toStdString(), expected);
  ASSERT_TRUE(
      QFile::setPermissions(ConfigFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(ReadConfig(), kConfig);
}

// The program's end takes the window down whatever it is doing.
TEST_F(KeywordEditorTest, GoesDownInTheMiddleOfAnEdit) {
  Open();
  TypeNewPattern("alert4Patterns", "zama", false);
  editor_->Edits().setClean();
  editor_.reset();
  QApplication::processEvents();
}

}  // namespace
}  // namespace tekvino
