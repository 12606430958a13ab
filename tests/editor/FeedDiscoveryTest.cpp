// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/FeedDiscovery.h"
#include "editor/FeedEditor.h"
#include "editor/FeedTree.h"
#include "engine/ConfigFile.h"
#include "engine/IniFile.h"
#include "tests/support/FeedEntries.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/RecordingProxy.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestResponse.h"

namespace tekvino {
namespace {

using namespace std::chrono_literals;

// Checks what becomes of addresses confirmed in the feed editor when some of them are web pages
// and not feeds. The answers come from a loopback server or, in one test, from a proxy. A test
// sets its routes first, because the search starts as soon as Confirm clicks the button.
// WaitForDiscovery then lets the search end, and the results are read from the saved config.ini,
// the memo, the tree and the message box. Two tests step in while the search is still running, one
// to type and one to close the dialog.
const QByteArray kRss =
    "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>K</title></channel></rss>";

QByteArray Page(const QByteArray& head) {
  return "<!DOCTYPE html>\n<html lang=\"pl\"><head><title>Strona</title>" + head +
         "</head><body><p>Witaj</p></body></html>";
}

TestResponse HtmlPage(const QByteArray& head) {
  return TestResponse::Ok(Page(head), "text/html; charset=utf-8");
}

// The editor over a config.ini of its own, its addresses on a loopback server.
class FeedDiscoveryTest : public testing::Test {
 protected:
  void SetUp() override {
    port_ = server_.Listen();
    ASSERT_NE(port_, 0);
    // The temporary folder is new for each test, so the editor starts without a config.ini and no
    // feeds carry over.
    editor_ = std::make_unique<FeedEditor>(folder_.filePath("config.ini"), TEKVINO_IMAGES_DIR);
    editor_->Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_.get()));
  }

  // The port is known only once Listen has returned, so expected addresses are built here and not
  // written out.
  std::string Url(const char* path) const {
    return server_.Url(port_, QString::fromUtf8(path)).toString().toStdString();
  }
  // Replaces the whole memo with one address per line. The click is handled before mouseClick
  // returns, so the typed addresses are already saved when this returns, though the search may
  // still be running.
  void Confirm(const std::vector<std::string>& addresses) {
    QStringList lines;
    for (const std::string& address : addresses) lines.append(QString::fromStdString(address));
    editor_->Memo().setPlainText(lines.join(QLatin1Char('\n')));
    QTest::mouseClick(editor_->findChild<QPushButton*>("confirmButton"), Qt::LeftButton);
  }
  // Runs the event loop while it waits, which the network replies need in order to arrive. Returns
  // false if the search is still running after 10 seconds.
  bool WaitForDiscovery() {
    return QTest::qWaitFor([this] { return !editor_->Discovery().IsRunning(); }, 10000);
  }
  // Loads the file from disk each time, so the tests see what was saved and not what the editor
  // holds.
  std::vector<std::string> FeedsInConfig() const {
    return EntryTexts(
        LoadConfig(IniFile::Load(folder_.filePath("config.ini").toStdString()).ini, ',')
            .feeds.entries);
  }
  QString MemoLines() const { return editor_->Memo().toPlainText(); }
  // A missing row fails the test and then counts as unmarked, so the icon is never read through a
  // null pointer.
  bool Marked(const std::string& address) {
    QTreeWidgetItem* row = editor_->Tree().FeedRow(0, address);
    EXPECT_NE(row, nullptr) << address;
    return row && !row->icon(FeedTree::kTextColumn).isNull();
  }

  HttpTestServer server_;
  quint16 port_ = 0;
  QTemporaryDir folder_;
  // Declared last so that it is destroyed first, while the folder and the server it uses still
  // exist.
  std::unique_ptr<FeedEditor> editor_;
};

TEST_F(FeedDiscoveryTest, PageIsReplacedByItsAdvertisedFeedMadeAbsolute) {
  server_.Route(
      "/blog/",
      HtmlPage("<link rel=\"alternate\" type=\"application/atom+xml\" href=\"atom.xml\">"));
  Confirm({Url("/blog/")});
  ASSERT_TRUE(WaitForDiscovery());

  // The relative href atom.xml is resolved against the page's address, so /blog/ gives
  // /blog/atom.xml.
  const std::string feed = Url("/blog/atom.xml");
  EXPECT_EQ(FeedsInConfig(), std::vector<std::string>{feed});
  EXPECT_EQ(MemoLines().toStdString(), feed);
  EXPECT_FALSE(Marked(feed));
  // This has to be an ASSERT, because constFirst below must not be called on an empty list.
  ASSERT_EQ(server_.RequestCount("/blog/"), 1);
  EXPECT_EQ(server_.Requests("/blog/").constFirst().headers.value("accept"), kDiscoveryAccept);
}

TEST_F(FeedDiscoveryTest, PagesAreAskedThroughTheProxyTheEnvironmentNames) {
  RecordingProxy proxy;
  ASSERT_NE(proxy.Listen(), 0);
  // The variable must be set before Confirm starts the search.
  const ScopedEnvironment environment{{"http_proxy", proxy.Address()}};
  // .invalid never resolves: only the proxy can answer for it.
  proxy.Route("http://news.invalid/blog/",
              HtmlPage("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"rss.xml\">"));
  Confirm({"http://news.invalid/blog/"});
  ASSERT_TRUE(WaitForDiscovery());

  EXPECT_EQ(FeedsInConfig(), std::vector<std::string>{"http://news.invalid/blog/rss.xml"});
  // A request to a proxy names the full address, not just the path. The single line also shows
  // that the feed found was not itself asked for.
  EXPECT_EQ(proxy.RequestLines(), QList<QByteArray>{"GET http://news.invalid/blog/ HTTP/1.1"});
}

// A page and the feed it advertises, both confirmed: the page goes, and one message says so
// in the lines as typed, with whatever else the confirmation did not take.
TEST_F(FeedDiscoveryTest, APageWhoseFeedIsListedAlreadyGoesSoNoFeedIsFetchedTwice) {
  server_.Route("/strona",
                HtmlPage("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/rss\">"));
  server_.Route("/rss", TestResponse::Ok(kRss));
  // The page advertises /rss while the list has /rss/, and the two count as the same feed. The
  // entry keeps its slash as typed.
  Confirm({"2" + Url("/strona"), Url("/rss") + "/", "krótki"});
  ASSERT_TRUE(WaitForDiscovery());

  EXPECT_EQ(FeedsInConfig(), std::vector<std::string>{Url("/rss") + "/"});
  QMessageBox* message = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    message = editor_->findChild<QMessageBox*>("feedListMessage");
    return message != nullptr && message->isVisible();
  }));
  EXPECT_EQ(editor_->findChildren<QMessageBox*>().size(), 1);
  // The short line comes first although it was typed last; the page follows, with its level digit
  // 2. Both addresses go into one arg call, so a percent sign in the first could not be taken for
  // a place marker.
  EXPECT_EQ(message->text(),
            QString::fromUtf8("Nie dodano wierszy:\n"
                              "„krótki” – za krótki, by był adresem kanału\n"
                              "„2%1” – to strona WWW, a jej kanał %2/ już jest na liście")
                .arg(QString::fromStdString(Url("/strona")), QString::fromStdString(Url("/rss"))));
  message->accept();
}

TEST_F(FeedDiscoveryTest, PageWithSeveralFeedsGivesTheFirstAndTheMemoNamesThemAll) {
  server_.Route("/news",
                HtmlPage("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/rss/all\">"
                         "<link rel=\"alternate\" type=\"application/atom+xml\" "
                         "href=\"/atom/all\">"));
  server_.Route("/plain", TestResponse::Ok(kRss));
  // Level digits typed in front of the page stay in front of its feed.
  Confirm({"13" + Url("/news"), Url("/plain")});
  ASSERT_TRUE(WaitForDiscovery());

  // The digits typed as 13 are saved as 31. Of the two advertised feeds only the first in the page
  // is taken.
  EXPECT_EQ(FeedsInConfig(), (std::vector<std::string>{"31" + Url("/rss/all"), Url("/plain")}));
  const QString tip = editor_->Memo().toolTip();
  EXPECT_TRUE(tip.contains(QString::fromStdString(Url("/rss/all")))) << tip.toStdString();
  EXPECT_TRUE(tip.contains(QString::fromStdString(Url("/atom/all")))) << tip.toStdString();
  EXPECT_FALSE(editor_->Tree().FeedRow(1, Url("/rss/all"))->checkState(FeedTree::kTickColumn) ==
               Qt::Checked);
}

TEST_F(FeedDiscoveryTest, PageAdvertisingNoFeedIsKeptAndMarked) {
  // A stylesheet link is not a feed, so nothing replaces the address; the icon tells it apart from
  // /plain, which answers with a feed.
  server_.Route("/about", HtmlPage("<link rel=\"stylesheet\" href=\"/s.css\">"));
  server_.Route("/plain", TestResponse::Ok(kRss));
  Confirm({Url("/about"), Url("/plain")});
  ASSERT_TRUE(WaitForDiscovery());

  EXPECT_EQ(FeedsInConfig(), (std::vector<std::string>{Url("/about"), Url("/plain")}));
  EXPECT_TRUE(Marked(Url("/about")));
  EXPECT_FALSE(Marked(Url("/plain")));
}

TEST_F(FeedDiscoveryTest, AddressThatDoesNotAnswerIsKeptUnmarked) {
  // An error status leaves the address as it was, and unlike a page without feeds it gets no icon.
  server_.Route("/gone", TestResponse::Status(404));
  Confirm({Url("/gone")});
  ASSERT_TRUE(WaitForDiscovery());
  EXPECT_EQ(FeedsInConfig(), std::vector<std::string>{Url("/gone")});
  EXPECT_FALSE(Marked(Url("/gone")));
}

TEST_F(FeedDiscoveryTest, DialogStaysLiveWhileAPageIsSlow) {
  // The delay keeps the search running through the checks below; with a quick answer IsRunning
  // could already be false.
  server_.Route("/slow", HtmlPage("<link rel=\"alternate\" type=\"application/rss+xml\" "
                                  "href=\"/slow.rss\">")
                             .After(1500ms));
  Confirm({Url("/slow")});
  // The typed address is in place at once, and the dialog answers input meanwhile.
  EXPECT_EQ(FeedsInConfig(), std::vector<std::string>{Url("/slow")});
  EXPECT_TRUE(editor_->Discovery().IsRunning());
  // setPlainText leaves the cursor at the start, so without this the x would go in front of the
  // address.
  editor_->Memo().moveCursor(QTextCursor::End);
  QTest::keyClicks(&editor_->Memo(), "x");
  EXPECT_TRUE(MemoLines().endsWith(QLatin1Char('x')));
  EXPECT_TRUE(editor_->Discovery().IsRunning());

  ASSERT_TRUE(WaitForDiscovery());
  EXPECT_EQ(FeedsInConfig(), std::vector<std::string>{Url("/slow.rss")});
  EXPECT_NE(editor_->Tree().FeedRow(0, Url("/slow.rss")), nullptr);
  // What was typed meanwhile is not overwritten.
  EXPECT_EQ(MemoLines().toStdString(), Url("/slow") + "x");
}

TEST_F(FeedDiscoveryTest, ClosingTheDialogCancelsTheSearch) {
  server_.Route("/slow", HtmlPage("<link rel=\"alternate\" type=\"application/rss+xml\" "
                                  "href=\"/slow.rss\">")
                             .After(800ms));
  Confirm({Url("/slow")});
  // Waits until the request has reached the server, so that closing interrupts a search under way
  // and not one yet to begin.
  ASSERT_TRUE(QTest::qWaitFor([this] { return server_.RequestCount("/slow") == 1; }));
  QTest::mouseClick(editor_->findChild<QPushButton*>("closeButton"), Qt::LeftButton);

  EXPECT_FALSE(editor_->Discovery().IsRunning());
  // The answer is due 800 ms after the request, so after 1200 ms a search that had not been
  // cancelled would have put /slow.rss in the file.
  QTest::qWait(1200);
  EXPECT_EQ(FeedsInConfig(), std::vector<std::string>{Url("/slow")});
}

}  // namespace
}  // namespace tekvino
