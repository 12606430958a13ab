// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/Program.h"
#include "app/UpdateCycle.h"
#include "editor/FeedEditor.h"
#include "editor/KeywordEditor.h"
#include "editor/PatternTable.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Win1250Text.h"
#include "tray/TrayMenu.h"

namespace tekvino {
namespace {

bool Waits(Program& program, const std::string& link, int level) {
  for (const Alert& alert : program.Inside().lists.waiting.Entries()) {
    if (alert.link == link && alert.level == level) return true;
  }
  return false;
}

// From the tray menu a person writes a pattern over the titles the program read, saves it,
// and the next cycle classifies with it.
TEST(KeywordEditorProgramTest, ASavedPatternIsWhatTheNextCycleUses) {
  HttpTestServer server;
  const quint16 port = server.Listen();
  const QString address = server.Url(port, "/news.xml").toString();
  server.Route(
      "/news.xml",
      TestResponse::Ok(Feed({{"Pożar hali magazynowej pod Łodzią", "http://example.org/1"},
                             {"Pogoda: ulewy na południu kraju", "http://example.org/2"}})));
  ProgramFolder folder;
  folder.WriteConfig("[config]\nOpoznij=0\nDzwiek=0\n[adres]\n0=" + address.toUtf8() +
                     "\n[alert3]\n0=pożar\n");
  ProgramInFolder running(folder);
  Program& program = running.program;
  program.Start();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return program.Inside().bar.Inside().current.has_value(); }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program.Inside().cycle.IsRunning(); }, 10000));

  program.Inside().menu.findChild<QAction*>("keywordEditor")->trigger();
  KeywordEditor* editor = program.Inside().keywordEditor;
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
  // Its shortcuts (Ctrl+S below) work in the active window only. The window manager may take
  // seconds to hand over the focus while the sanitizer suites run beside this one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor, 20000));
  // Every title of the last cycle, admitted or not.
  ASSERT_EQ(editor->Preview().Titles().size(), 2U);
  EXPECT_EQ(editor->Preview().Verdict(0).level, 3);
  EXPECT_EQ(editor->Preview().Verdict(1).level, 0);

  auto* table = editor->findChild<PatternTable*>("alert4Patterns");
  table->setFocus();
  QTest::keyClick(table, Qt::Key_Return);
  auto* typing = table->findChild<QLineEdit*>("patternEditor");
  ASSERT_NE(typing, nullptr);
  QTest::keyClicks(typing, "burz");
  QTest::keyClick(typing, Qt::Key_Return);
  QTRY_VERIFY(table->findChild<QLineEdit*>("patternEditor") == nullptr);
  QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(folder.ReadConfig().endsWith("[alert3]\n0=pożar\n\n[alert4]\n0=burz\n"))
      << folder.ReadConfig().toStdString();

  // Opened again, it only comes to the front.
  program.Inside().menu.findChild<QAction*>("keywordEditor")->trigger();
  EXPECT_EQ(program.Inside().keywordEditor, editor);
  EXPECT_EQ(editor->Preview().Keywords().lists[3].size(), 1U);

  server.Route("/news.xml",
               TestResponse::Ok(Feed({{"Pożar hali magazynowej pod Łodzią", "http://example.org/1"},
                                      {"Burze nad Pomorzem, są ranni", "http://example.org/3"}})));
  program.Inside().cycle.StartWholeUpdate();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const std::optional<Alert>& shown = program.Inside().bar.Inside().current;
        return Waits(program, "http://example.org/3", 4) ||
               (shown && shown->link == "http://example.org/3" && shown->level == 4);
      },
      10000));
  editor->close();
}

// A broken pattern in config.ini, written by hand, ends the update with a message in Polish
// only: the box has no room aside for PCRE2's English words, which tekvino-cli tells.
TEST(KeywordEditorProgramTest, APatternThatEndsAnUpdateIsToldInPolish) {
  HttpTestServer server;
  const quint16 port = server.Listen();
  const QString address = server.Url(port, "/news.xml").toString();
  server.Route("/news.xml",
               TestResponse::Ok(Feed({{"Pożar hali magazynowej", "http://example.org/1"}})));
  ProgramFolder folder;
  folder.WriteConfig("[config]\nOpoznij=0\nDzwiek=0\n[adres]\n0=" + address.toUtf8() +
                     "\n[alert2]\n0=(pożar\n");
  QString text;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&text, &poll] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    text = box->text();
    poll.stop();
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(50);
  ProgramInFolder running(folder);
  running.program.Start();

  ASSERT_TRUE(QTest::qWaitFor([&text] { return !text.isEmpty(); }, 20000));
  EXPECT_EQ(text, QString::fromUtf8("Wzorzec \"(pożar\" w [alert2] 0, znak 7: niepoprawne "
                                    "wyrażenie regularne: brak nawiasu zamykającego „)”"));
}

// Right after a start, before any cycle, the editor previews the titles the last run read.
TEST(KeywordEditorProgramTest, TheTitlesOfTheLastRunAreThereRightAfterAStart) {
  ProgramFolder folder;
  folder.WriteConfig(
      "[config]\nOpoznij=1\nDzwiek=0\n[adres]\n0=3http://example.org/rss\n"
      "[alert3]\n0=pożar\n");
  QFile state(folder.StateFile());
  ASSERT_TRUE(state.open(QIODevice::WriteOnly));
  state.write(
      "Tekvino state 2\n[feeds]\n[waiting]\n[read later]\n[seen]\n[titles]\n"
      "3http://example.org/rss\tPożar hali\nhttp://gone.example.org/rss\tUsunięty\n"
      "[end]\n");
  state.close();
  ProgramInFolder running(folder);
  Program& program = running.program;
  program.Start();
  program.Inside().menu.findChild<QAction*>("keywordEditor")->trigger();
  KeywordEditor* editor = program.Inside().keywordEditor;
  ASSERT_NE(editor, nullptr);
  // Only feeds still listed.
  ASSERT_EQ(editor->Preview().Titles().size(), 1U);
  EXPECT_EQ(editor->Preview().Titles()[0].title, Win1250("Pożar hali"));
  EXPECT_EQ(editor->Preview().Verdict(0).level, 3);
  EXPECT_TRUE(editor->Preview().Verdict(0).unwanted);
  editor->close();
}

// The feed editor blocks every other window while it is open: asked for the keyword editor
// then, the program brings the feed editor to the front instead of opening a window behind it
// that takes no input.
TEST(KeywordEditorProgramTest, WhileTheFeedEditorIsOpenItComesToTheFrontInstead) {
  ProgramFolder folder;
  folder.WriteConfig("[config]\nOpoznij=1\nDzwiek=0\n[adres]\n0=http://example.org/rss\n");
  ProgramInFolder running(folder);
  Program& program = running.program;
  program.Start();
  program.EditFeeds();
  FeedEditor* feeds = program.Inside().editor;
  ASSERT_NE(feeds, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(feeds));
  QWidget other;
  other.show();
  other.activateWindow();

  program.Inside().menu.findChild<QAction*>("keywordEditor")->trigger();
  EXPECT_TRUE(program.Inside().keywordEditor == nullptr ||
              !program.Inside().keywordEditor->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(feeds));

  feeds->close();
  program.Inside().menu.findChild<QAction*>("keywordEditor")->trigger();
  ASSERT_NE(program.Inside().keywordEditor, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(program.Inside().keywordEditor));
  program.Inside().keywordEditor->close();
}

}  // namespace
}  // namespace tekvino
