// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/MenuCommands.h"
#include "bar/GlowLabel.h"
#include "engine/AgeText.h"
#include "engine/AlertLists.h"
#include "engine/Clock.h"
#include "engine/StateFile.h"
#include "tests/program/GrowingFeed.h"
#include "tests/program/ProgramFixture.h"

namespace tekvino {
namespace {

const QList<QPair<QByteArray, QByteArray>> kThreeItems = {
    {"Pożar hali magazynowej pod Łodzią", "http://example.org/1"},
    {"Zwykła wiadomość o pogodzie na jutro", "http://example.org/2"},
    {"Trzecia wiadomość dnia z kraju", "http://example.org/3"}};

// The link on the bar first, then the waiting ones in the order they will come.
std::vector<std::string> LinksToCome(Program& program) {
  std::vector<std::string> links;
  if (const Alert* onBar = program.Inside().bar.UnreadAlert()) links.push_back(onBar->link);
  const std::vector<Alert>& waiting = program.Inside().lists.waiting.Entries();
  for (auto alert = waiting.rbegin(); alert != waiting.rend(); ++alert) {
    links.push_back(alert->link);
  }
  return links;
}

// Every feed is asked again and every recent item counts as new, but an alert that is already
// waiting, or stands unread on the bar, does not come a second time.
TEST(RecentAlertsTest, AskedForTwiceTheyQueueNoAlertASecondTime) {
  ProgramOnNews started(kThreeItems);
  ASSERT_TRUE(started.CycleEnds());
  Program& program = started.program;
  ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(program.Inside().bar); }, 5000));
  const std::vector<std::string> before = LinksToCome(program);
  ASSERT_EQ(before.size(), 3U);

  program.Inside().commands.ShowRecentAlerts();
  ASSERT_TRUE(started.CycleEnds());
  program.Inside().commands.ShowRecentAlerts();
  ASSERT_TRUE(started.CycleEnds());

  EXPECT_EQ(started.news.Requests(), 3);
  EXPECT_EQ(LinksToCome(program), before);
}

// The limit picked in the menu holds for the cycle that "Pokaż ostatnie alerty" runs.
TEST(RecentAlertsTest, TheyKeepToTheAgeLimitPickedBefore) {
  struct Row {
    const char* caption;
    bool oldOneComes;  // five hours old
  };
  const Row rows[] = {{.caption = "3 godziny", .oldOneComes = false},
                      {.caption = "6 godzin", .oldOneComes = true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption);
    GrowingFeed feed;
    const std::string old = feed.NextLink().toStdString();
    feed.Add(1, 5 * 60);
    const std::string young = feed.NextLink().toStdString();
    feed.Add(1, 10);
    ProgramFolder folder;
    folder.WriteConfig(feed.Config("Opoznij=1\nDzwiek=0\n"));
    ProgramInFolder running(folder);
    Program& program = running.program;
    program.Start();
    QSignalSpy cycles(&program.Inside().cycle, &UpdateCycle::finished);

    Item(program.Inside().menu, QString::fromUtf8(row.caption))->trigger();
    Item(program.Inside().menu, "Pokaż ostatnie alerty")->trigger();
    ASSERT_TRUE(cycles.wait(10000));

    std::vector<std::string> links = LinksToCome(program);
    std::ranges::sort(links);
    const std::vector<std::string> expected =
        row.oldOneComes ? std::vector<std::string>{old, young} : std::vector<std::string>{young};
    EXPECT_EQ(links, expected);
  }
}

// A restart puts the kept alert on the bar with its age as of now, not as it was when the
// alert came in.
TEST(RecentAlertsTest, AKeptAlertShowsItsAgeAsOfNow) {
  const DateTime now = SystemClock().Now();
  Alert alert;
  alert.published = now - std::chrono::minutes(190) - std::chrono::seconds(20);
  alert.dateText = FormatAlertDate(alert.published);
  alert.label = "example.org: ";
  alert.title = "Alert sprzed trzech godzin";
  alert.ageText = AgeText(2);
  alert.level = 1;
  alert.link = "http://example.org/kept";
  AlertLists lists;
  lists.waiting.Insert(alert, QueueOrder::kArrival);
  ProgramFolder folder;
  folder.WriteConfig("[config]\nOpoznij=1\nDzwiek=0\n[adres]\n0=http://127.0.0.1:9/rss.xml\n");
  {
    QFile state(folder.StateFile());
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write(QByteArray::fromStdString(WriteStateFile(lists, nullptr, {})));
  }

  ProgramInFolder running(folder);
  running.program.Start();
  ASSERT_TRUE(running.program.Inside().bar.UnreadAlert());
  const std::string expected = AgeText(190);
  EXPECT_EQ(running.program.Inside().bar.UnreadAlert()->ageText, expected);
  const auto* content = running.program.Inside().bar.findChild<GlowLabel*>("contentLabel");
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(content->Text().endsWith(QString::fromStdString(expected)))
      << content->Text().toStdString();
}

}  // namespace
}  // namespace tekvino
