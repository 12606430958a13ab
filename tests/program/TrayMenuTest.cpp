// SPDX-License-Identifier: GPL-3.0-or-later
#include <QActionGroup>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LocaleInfo.h"
#include "app/MenuCommands.h"
#include "bar/HintController.h"
#include "bar/HintPopup.h"
#include "bar/TickerBar.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tray/TrayIcon.h"
#include "tray/TrayMenu.h"

namespace tekvino {
namespace {

// The menu as a person reads it: one line per item, "[x]" or "[ ]" before items that carry a
// mark, "(off)" after disabled ones, submenus indented, separators as "---".
void Describe(const QMenu& menu, const std::string& indent, std::vector<std::string>& lines) {
  // Walks the menu depth first: an item's own line comes first, then its submenu's lines, two
  // spaces deeper. Separators are handled before anything else, as they have neither text nor mark
  // to show.
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      lines.push_back(indent + "---");
      continue;
    }
    std::string line = indent;
    if (action->isCheckable()) line += action->isChecked() ? "[x] " : "[ ] ";
    line += action->text().toStdString();
    if (!action->isEnabled()) line += " (off)";
    lines.push_back(line);
    if (action->menu() != nullptr) Describe(*action->menu(), indent + "  ", lines);
  }
}

// Starts the recursion with no indent and collects the lines in one list, so a whole menu can be
// compared with a single EXPECT_EQ.
std::vector<std::string> Describe(const QMenu& menu) {
  std::vector<std::string> lines;
  Describe(menu, "", lines);
  return lines;
}

// Compares the whole menu at once, so an item added, moved, renamed or ticked differently shows up
// as a failure here.
TEST(TrayMenuTest, ListsEveryItemInOrderWithTheMarksOfConfigIni) {
  ProgramFolder folder;
  folder.WriteConfig(
      "[config]\nCzas=10\nStarsze=7\nNajpierwWazne=1\nNajpierwNowe=1\nPokazPomijane=1\n"
      "Dzwiek=0\nPodpowiedzi=1\nOpoznij=0\nPelnyEkran=0\n");
  ProgramInFolder running(folder);
  running.program.Start();
  const TrayMenu& menu = running.program.Inside().menu;

  // Three marks need tracing. Starsze=7 matches none of the offered 3, 6, 12 or 18 hours, so the
  // disabled custom item carries the tick. Czas=10 is on offer, so the custom interval stays
  // unticked. NajpierwWazne and NajpierwNowe are both 1, yet just the newest-first item is ticked.
  const std::vector<std::string> expected = {
      "Pokaż ostatnie alerty",
      "Otwórz adresy RSS w przeglądarce",
      "Uznaj wszystko za przeczytane",
      "---",
      "Aktualizuj co...",
      "  [ ] 1 minutę",
      "  [ ] 2 minuty",
      "  [ ] 5 minut",
      "  [x] 10 minut",
      "  [ ] 25 minut",
      "  [ ] Ustawienie własne (off)",
      "Pomijaj alerty starsze niż...",
      "  [ ] 3 godziny",
      "  [ ] 6 godzin",
      "  [ ] 12 godzin",
      "  [ ] 18 godzin",
      "  [ ] Nie pomijaj",
      "  [x] Ustawienie własne (off)",
      "Sposoby pokazywania alertów...",
      "  [ ] Najważniejsze alerty pokazuj na początku",
      "  [x] Najnowsze alerty pokazuj na początku",
      "  ---",
      "  [x] Pokaż alerty pominięte przez wykluczenie",
      "---",
      "[ ] Uruchamiaj przy starcie systemu",
      "[ ] Odtwarzaj dźwięk przy alercie",
      "[x] Pokazuj podpowiedzi na pasku alertów",
      "[ ] Opóźnij aktualizację",
      "[ ] Wstrzymaj, gdy aplikacje na pełnym ekranie",
      "---",
      "Edytuj adresy RSS i powiadomienia",
      "Edytuj słowa kluczowe",
      "Edytuj plik konfiguracji",
      "---",
      "Przeładuj program",
      "Zamknij program",
  };
  EXPECT_EQ(Describe(menu), expected);
  EXPECT_EQ(menu.defaultAction(), menu.RecentAlertsAction());
  // The bold type is looked for on the action's own font, apart from its being the menu's default.
  EXPECT_TRUE(menu.defaultAction()->font().bold());
}

// With both keys at 0 the two order items start unticked, unlike the case of both at 1, where
// newest first wins.
TEST(TrayMenuTest, NeitherOrderTickedWhenConfigIniSaysSo) {
  ProgramFolder folder;
  folder.WriteConfig("[config]\nNajpierwWazne=0\nNajpierwNowe=0\n");
  ProgramInFolder running(folder);
  running.program.Start();
  const TrayMenu& menu = running.program.Inside().menu;
  EXPECT_FALSE(Item(menu, "Najważniejsze alerty pokazuj na początku")->isChecked());
  EXPECT_FALSE(Item(menu, "Najnowsze alerty pokazuj na początku")->isChecked());

  // Picking one from the state without a tick must tick that one and leave the other alone.
  Item(menu, "Najnowsze alerty pokazuj na początku")->trigger();
  EXPECT_FALSE(Item(menu, "Najważniejsze alerty pokazuj na początku")->isChecked());
  EXPECT_TRUE(Item(menu, "Najnowsze alerty pokazuj na początku")->isChecked());
}

// Every choice writes all nine keys of [config]; the rest of the file stays as it was.
TEST(TrayMenuTest, EachSettingChosenWritesConfigIniAndKeepsTheRestOfTheFile) {
  // A comment, a section and a non-ASCII word placed ahead of [config]. The check below compares
  // bytes, so reordering, dropping or re-encoding any of it would fail.
  const QByteArray kept = "; moje kanały\n[adres]\n0=http://127.0.0.1:9/feed.xml\n";
  struct Row {
    const char* caption;
    const char* line;  // what config.ini holds afterwards
  };
  const QByteArray handWritten = QByteArray("1") + SystemLocaleInfo().decimalSeparator + "5";
  // The rows run in turn on one program, so each starts from the settings the former ones left.
  // The items that end in 0 are toggles whose keys the starting file lacks: they are on by default
  // and the click turns them off. PokazPomijane goes the other way, from off to 1.
  const Row rows[] = {
      {.caption = "1 minutę", .line = "Czas=1"},
      {.caption = "25 minut", .line = "Czas=25"},
      {.caption = "3 godziny", .line = "Starsze=3"},
      {.caption = "Nie pomijaj", .line = "Starsze=99"},
      {.caption = "Najnowsze alerty pokazuj na początku", .line = "NajpierwNowe=1"},
      {.caption = "Najważniejsze alerty pokazuj na początku", .line = "NajpierwWazne=1"},
      {.caption = "Pokaż alerty pominięte przez wykluczenie", .line = "PokazPomijane=1"},
      {.caption = "Odtwarzaj dźwięk przy alercie", .line = "Dzwiek=0"},
      {.caption = "Pokazuj podpowiedzi na pasku alertów", .line = "Podpowiedzi=0"},
      {.caption = "Opóźnij aktualizację", .line = "Opoznij=0"},
      {.caption = "Wstrzymaj, gdy aplikacje na pełnym ekranie", .line = "PelnyEkran=0"},
  };
  ProgramFolder folder;
  folder.WriteConfig(kept + "[config]\nCzas=2,5\n");
  ProgramInFolder running(folder);
  running.program.Start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption);
    Item(running.program.Inside().menu, QString::fromUtf8(row.caption))->trigger();
    // Read straight after trigger() with no event loop in between, so the file must be written
    // before trigger() returns.
    const QByteArray config = folder.ReadConfig();
    EXPECT_TRUE(config.startsWith(kept)) << config.toStdString();
    // The line breaks on both sides pin the whole line; without the closing one, "Czas=1" would
    // also be found in "Czas=10".
    EXPECT_TRUE(config.contains(QByteArray("\n") + row.line + "\n")) << config.toStdString();
  }
}

// The next cycle comes one new interval after the pick; an item that already stands for the
// interval in force leaves it and the time already waited.
TEST(TrayMenuTest, APickedIntervalIsInForceAtOnce) {
  struct Row {
    QByteArray czas;  // in config.ini at the start, with the user's decimal separator
    const char* caption;
    int intervalMs;
    bool startedOver;
  };
  // One and a half minutes, written "1.5" or "1,5" as the system's locale has it, which gives 1.5
  // * 60000 = 90000 ms.
  const QByteArray handWritten = QByteArray("1") + SystemLocaleInfo().decimalSeparator + "5";
  // In the third row "2 minuty" stands for the 1.5 minutes in force, so picking it must keep 90000
  // ms and not turn it into 120000. The second row is the same case with an exact match.
  const Row rows[] = {
      {.czas = "10", .caption = "1 minutę", .intervalMs = 60000, .startedOver = true},
      {.czas = "10", .caption = "10 minut", .intervalMs = 600000, .startedOver = false},
      {.czas = handWritten, .caption = "2 minuty", .intervalMs = 90000, .startedOver = false},
      {.czas = handWritten, .caption = "25 minut", .intervalMs = 1500000, .startedOver = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption);
    ProgramFolder folder;
    folder.WriteConfig(QByteArray("[config]\nOpoznij=1\nCzas=") + row.czas +
                       "\n[adres]\n0=http://127.0.0.1:9/rss.xml\n");
    ProgramInFolder running(folder);
    Program& program = running.program;
    program.Start();
    const QTimer& timer = program.Inside().updateTimer;
    ASSERT_TRUE(timer.isActive());
    // Taken before the pick, as the upper limit for a timer that must not start over.
    const int remainingBefore = timer.remainingTime();

    // Started before the pick and read after remainingTime(), so it covers at least the time a
    // restarted timer has already run.
    QElapsedTimer sincePick;
    sincePick.start();
    Item(program.Inside().menu, QString::fromUtf8(row.caption))->trigger();
    const int remaining = timer.remainingTime();
    const auto waited = static_cast<int>(sincePick.elapsed());
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), row.intervalMs);
    if (row.startedOver) {
      // A coarse timer may move its end by up to 5 % of the interval.
      EXPECT_LE(remaining, row.intervalMs + row.intervalMs / 20);
      // For "1 minutę" the time left must lie between 57000 ms less the time waited and 63000 ms.
      EXPECT_GE(remaining, row.intervalMs - row.intervalMs / 20 - waited);
    } else {
      // A timer left running can only have less time left. Equality is allowed because both
      // readings may fall within the same millisecond.
      EXPECT_LE(remaining, remainingBefore);
    }

    // What the next start reads is what was in force.
    ProgramInFolder next(folder);
    // Started on the same folder, so it reads what the first program left there. In the third row
    // 90000 ms must come back, which shows that the pick did not store 2 minutes.
    next.program.Start();
    EXPECT_EQ(next.program.Inside().updateTimer.interval(), row.intervalMs);
  }
}

TEST(TrayMenuTest, UntickedHintsLeaveTheBarAtOnceAndTickedComeBack) {
  ProgramOnNews started(
      QList<QPair<QByteArray, QByteArray>>{{"Pogoda na jutro", "http://example.org/2"}});
  Program& program = started.program;
  TickerBar& bar = program.Inside().bar;
  ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 10000));
  // The mouse moves below go to the bar's native window, so it has to be on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  const auto* hints = bar.findChild<HintController*>();
  ASSERT_NE(hints, nullptr);
  QWidget* content = bar.findChild<QWidget*>("contentLabel");
  ASSERT_NE(content, nullptr);
  // Going by way of the date makes the pointer enter the content label afresh on each call, even
  // when the last call left it resting there.
  const auto pointAtContent = [&] {
    QTest::mouseMove(bar.windowHandle(), QPoint(10, 20));  // the date: hinted as well
    QTest::mouseMove(bar.windowHandle(), content->geometry().center());
  };

  pointAtContent();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hints->Popup().isVisible(); }, 3000));
  QAction* hintsItem = Item(program.Inside().menu, "Pokazuj podpowiedzi na pasku alertów");
  hintsItem->trigger();
  EXPECT_FALSE(hintsItem->isChecked());
  // Checked without waiting: unticking has to hide a hint that is already open, not just hold back
  // the next one.
  EXPECT_FALSE(hints->Popup().isVisible());
  pointAtContent();
  // The popup appears after a delay, so its absence right after the move would prove little. A
  // pending delay of 0 shows that none is on its way.
  EXPECT_EQ(hints->PendingDelayMs(), 0);
  EXPECT_FALSE(hints->Popup().isVisible());

  hintsItem->trigger();
  pointAtContent();
  // The counterpart of the check for 0: the same movement now starts the delay, and the popup
  // follows.
  EXPECT_NE(hints->PendingDelayMs(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return hints->Popup().isVisible(); }, 3000));
}

// The same menu item works both ways: it sends a bar that is up down, and brings one that is down
// back up.
TEST(TrayMenuTest, MarkAllReadFromTheMenuSendsTheBarDownWithNothingWaiting) {
  ProgramOnNews started({{"Pożar hali magazynowej", "http://example.org/1"},
                         {"Pogoda na jutro", "http://example.org/2"},
                         {"Korki w centrum", "http://example.org/3"}});
  Program& program = started.program;
  TickerBar& bar = program.Inside().bar;
  ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 10000));
  // The first item of the feed is on the bar, which leaves the other two as the ones that must not
  // follow it.
  EXPECT_EQ(bar.Inside().current->link, "http://example.org/1");

  Item(program.Inside().menu, "Uznaj wszystko za przeczytane")->trigger();
  // The direction is read before the event loop runs again, so the slide must have been started
  // within trigger().
  EXPECT_EQ(bar.Inside().slide.Heading(), BarSlide::Direction::kDown);
  // Position and slide are both asked for, so the check passes only once the bar has come to rest
  // at the bottom.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return bar.y() == bar.Inside().slide.HiddenTop() && !bar.Inside().slide.IsSliding(); },
      5000));
  // The bar keeps its last alert after going down; a different link would mean that it had taken
  // one of the waiting alerts.
  EXPECT_EQ(bar.Inside().current->link, "http://example.org/1") << "nothing else came up";

  // Marked as read while down: the bar rises again with the texts it showed last.
  Item(program.Inside().menu, "Uznaj wszystko za przeczytane")->trigger();
  EXPECT_EQ(bar.Inside().slide.Heading(), BarSlide::Direction::kUp);
  EXPECT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 5000));
}

// An alert skipped once must come back when recent alerts are asked for, although the feed still
// holds the same single item.
TEST(TrayMenuTest, RecentAlertsAskedAgainQueueWhatWasSeen) {
  ProgramOnNews started(
      QList<QPair<QByteArray, QByteArray>>{{"Pogoda na jutro", "http://example.org/2"}});
  ASSERT_TRUE(started.CycleEnds());
  Program& program = started.program;
  TickerBar& bar = program.Inside().bar;
  ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 5000));
  bar.SkipAlert();
  // The bar has to be down before the request; otherwise the later wait for RestsShown could be
  // met by the alert's first showing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar.y() == bar.Inside().slide.HiddenTop(); }, 5000));

  // What a double click on the icon asks for.
  emit program.Inside().trayIcon.recentAlertsRequested();
  ASSERT_TRUE(started.CycleEnds());
  // One request from the first cycle and one from the cycle asked for here.
  EXPECT_EQ(started.news.Requests(), 2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 5000));
  EXPECT_EQ(bar.Inside().current->link, "http://example.org/2");
}

TEST(TrayMenuTest, QuitAsksTheProgramToEnd) {
  ProgramFolder folder;
  ProgramInFolder running(folder);
  running.program.Start();
  // The spy is attached before the click and read with no event loop in between, so the signal
  // must come within trigger(), and exactly once.
  QSignalSpy quit(&running.program, &Program::quitRequested);
  Item(running.program.Inside().menu, "Zamknij program")->trigger();
  EXPECT_EQ(quit.count(), 1);
}

}  // namespace
}  // namespace tekvino
