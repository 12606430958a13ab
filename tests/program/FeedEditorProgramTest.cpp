// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/Program.h"
#include "app/UpdateCycle.h"
#include "bar/TickerBar.h"
#include "editor/FeedDiscovery.h"
#include "editor/FeedEditor.h"
#include "editor/FeedTree.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tray/TrayMenu.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

// Two feeds on one loopback server: a fire at /a.xml, the weather at /b.xml.
class TwoFeeds {
 public:
  // The delay holds back both answers; a long one keeps an update cycle running while a test works
  // in the editor.
  explicit TwoFeeds(std::chrono::milliseconds delay = 0ms) : port_(server_.Listen()) {
    server_.Route(
        "/a.xml",
        TestResponse::Ok(Feed({{"Pożar hali magazynowej", "http://example.org/a1"}})).After(delay));
    server_.Route("/b.xml",
                  TestResponse::Ok(Feed({{"Pogoda: ulewy na południu", "http://example.org/b1"}}))
                      .After(delay));
  }
  QString A() const { return server_.Url(port_, "/a.xml").toString(); }
  QString B() const { return server_.Url(port_, "/b.xml").toString(); }
  // The requests of update cycles; the editor's look behind confirmed addresses is not one.
  int Requests(const QString& path) const {
    int count = 0;
    for (const RecordedRequest& request : server_.Requests(path)) {
      if (request.headers.value("accept") != kDiscoveryAccept) ++count;
    }
    return count;
  }

 private:
  // Has to stay above port_: members are initialised in the order of declaration, and port_ gets
  // its value from Listen() on this one.
  HttpTestServer server_;
  quint16 port_;
};

// Keywords but no feeds: what a user has who wrote patterns before adding any feed.
constexpr char kPatternsOnly[] =
    "[config]\nOpoznij=0\nDzwiek=0\n[alert3]\n0=pożar\n[alert1]\n0=pogoda\n";

// Looks the button up by object name and sends it a real mouse click, so the editor reacts as it
// does to a user. The name must exist, as the pointer is not checked.
void Press(FeedEditor& editor, const char* button) {
  QTest::mouseClick(editor.findChild<QPushButton*>(button), Qt::LeftButton);
}

// Clears the tick of one feed at one level. A failed assertion leaves just this function, and the
// calling test goes on.
void Untick(FeedEditor& editor, int level, const QString& address) {
  QTreeWidgetItem* row = editor.Tree().FeedRow(level, address.toStdString());
  ASSERT_NE(row, nullptr) << level;
  row->setCheckState(FeedTree::kTickColumn, Qt::Unchecked);
}

// A start without feeds, which meets the editor on the screen and no timer running.
FeedEditor* StartWithoutFeeds(Program& program) {
  program.Start();
  FeedEditor* editor = program.Inside().editor;
  EXPECT_TRUE(editor != nullptr && editor->isVisible());
  EXPECT_FALSE(program.Inside().updateTimer.isActive());
  return editor;
}

TEST(FeedEditorProgramTest, AFirstStartMeetsTheEditorAndGetsAlertsFromTheFeedsAddedThere) {
  const TwoFeeds feeds;
  ProgramFolder folder;
  folder.WriteConfig(kPatternsOnly);
  ProgramInFolder running(folder);
  Program& program = running.program;
  FeedEditor* editor = StartWithoutFeeds(program);
  ASSERT_NE(editor, nullptr);

  editor->Memo().setPlainText(feeds.A() + "\n" + feeds.B() + "\n");
  Press(*editor, "confirmButton");
  // Both feeds are switched off for level 0, and the weather also for level 3. That leaves the
  // fire its keyword at level 3 and the weather its keyword at level 1.
  Untick(*editor, 0, feeds.A());
  Untick(*editor, 0, feeds.B());
  Untick(*editor, 3, feeds.B());
  Press(*editor, "closeButton");

  // The old content stays byte for byte, and the feeds are appended. The digits before an address
  // are the levels switched off: the fire's entry 0 gets "0", the weather's entry 1 gets "30".
  EXPECT_EQ(folder.ReadConfig(), QByteArray(kPatternsOnly) + "\n[adres]\n0=0" + feeds.A().toUtf8() +
                                     "\n1=30" + feeds.B().toUtf8() + "\n");
  // Closing the editor is what starts the timer; the program was not restarted.
  EXPECT_TRUE(program.Inside().updateTimer.isActive());
  TickerBar& bar = program.Inside().bar;
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar.Inside().current.has_value(); }, 10000));
  EXPECT_EQ(bar.Inside().current->link, "http://example.org/a1");
  EXPECT_EQ(bar.Inside().current->level, 3);
  // The bar slides in first, so the alert is skipped only once it rests.
  ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 5000)) << bar.y();
  bar.SkipAlert();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return bar.Inside().current->link == "http://example.org/b1"; }, 5000));
  // "Pogoda" matches the keyword of [alert1], and the weather feed was left ticked there.
  EXPECT_EQ(bar.Inside().current->level, 1);
}

// The counterpart to the test above: closing the editor on an empty list must neither start a
// cycle or the timer nor leave an empty [adres] section behind.
TEST(FeedEditorProgramTest, AFirstStartClosedWithoutFeedsStartsNothingAndWritesNoFeeds) {
  ProgramFolder folder;
  ProgramInFolder running(folder);
  Program& program = running.program;
  FeedEditor* editor = StartWithoutFeeds(program);
  ASSERT_NE(editor, nullptr);
  editor->close();

  EXPECT_FALSE(program.Inside().cycle.IsRunning());
  EXPECT_FALSE(program.Inside().updateTimer.isActive());
  EXPECT_FALSE(folder.ReadConfig().contains("[adres]"));
}

TEST(FeedEditorProgramTest, ClosedWhileACycleRunsItGetsOneMoreCycleWithTheNewFeeds) {
  // Each answer takes a second and a half, so the first cycle is still waiting while the editor is
  // opened, filled and closed.
  const TwoFeeds feeds(1500ms);
  ProgramFolder folder;
  folder.WriteConfig(QByteArray(kPatternsOnly) + "[adres]\n0=" + feeds.A().toUtf8() + "\n");
  ProgramInFolder running(folder);
  Program& program = running.program;
  program.Start();
  // With a feed configured the editor does not open by itself, and Opoznij=0 starts a cycle at
  // once.
  EXPECT_EQ(program.Inside().editor, nullptr);
  ASSERT_TRUE(program.Inside().cycle.IsRunning());

  program.Inside().menu.findChild<QAction*>("feedEditor")->trigger();
  FeedEditor* editor = program.Inside().editor;
  ASSERT_NE(editor, nullptr);
  // The memo starts with the configured addresses, so the text set below adds to the list.
  EXPECT_EQ(editor->Memo().toPlainText(), feeds.A());
  editor->Memo().setPlainText(feeds.A() + "\n" + feeds.B());
  Press(*editor, "confirmButton");
  Press(*editor, "closeButton");
  EXPECT_TRUE(program.Inside().cycle.IsRunning());
  // Confirming may make the editor look at the address, but Requests leaves that out. The final
  // counts follow from two cycles: /a.xml is asked in both, which makes 2, and /b.xml only in the
  // second, which makes 1.
  EXPECT_EQ(feeds.Requests("/b.xml"), 0);

  // The running cycle ends with the old list; the next one asks both feeds, in either order.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return feeds.Requests("/b.xml") == 1 && feeds.Requests("/a.xml") == 2; }, 10000))
      << feeds.Requests("/a.xml") << " " << feeds.Requests("/b.xml");
  // The additional cycle has to end by itself and leave none running.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !program.Inside().cycle.IsRunning(); }, 10000));
}

}  // namespace
}  // namespace tekvino
