// SPDX-License-Identifier: GPL-3.0-or-later
#include <QActionGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MenuCommands.h"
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

std::vector<std::string> Describe(const QMenu& menu) {
  std::vector<std::string> lines;
  Describe(menu, "", lines);
  return lines;
}

TEST(TrayMenuTest, ListsEveryItemInOrderWithTheMarksOfConfigIni) {
  ProgramFolder folder;
  folder.WriteConfig(
      "[config]\nCzas=10\nStarsze=7\nNajpierwWazne=1\nNajpierwNowe=1\nPokazPomijane=1\n"
      "Dzwiek=0\nPodpowiedzi=1\nOpoznij=0\nPelnyEkran=0\n");
  ProgramInFolder running(folder);
  running.program.Start();
  const TrayMenu& menu = running.program.Inside().menu;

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
  EXPECT_TRUE(menu.defaultAction()->font().bold());
}

TEST(TrayMenuTest, NeitherOrderTickedWhenConfigIniSaysSo) {
  ProgramFolder folder;
  folder.WriteConfig("[config]\nNajpierwWazne=0\nNajpierwNowe=0\n");
  ProgramInFolder running(folder);
  running.program.Start();
  const TrayMenu& menu = running.program.Inside().menu;
  EXPECT_FALSE(Item(menu, "Najważniejsze alerty pokazuj na początku")->isChecked());
  EXPECT_FALSE(Item(menu, "Najnowsze alerty pokazuj na początku")->isChecked());

  Item(menu, "Najnowsze alerty pokazuj na początku")->trigger();
  EXPECT_FALSE(Item(menu, "Najważniejsze alerty pokazuj na początku")->isChecked());
  EXPECT_TRUE(Item(menu, "Najnowsze alerty pokazuj na początku")->isChecked());
}

// Every choice writes all nine keys of [config]; the rest of the file stays as it was.
TEST(TrayMenuTest, EachSettingChosenWritesConfigIniAndKeepsTheRestOfTheFile) {
  const QByteArray kept = "; moje kanały\n[adres]\n0=http://127.0.0.1:9/feed.xml\n";
  struct Row {
    const char* caption;
    const char* line;  // what config.ini holds afterwards
  };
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
    const QByteArray config = folder.ReadConfig();
    EXPECT_TRUE(config.startsWith(kept)) << config.toStdString();
    EXPECT_TRUE(config.contains(QByteArray("\n") + row.line + "\n")) << config.toStdString();
  }
}

TEST(TrayMenuTest, OrderAndExcludedItemsTakeEffectAtOnceTheRestAtTheNextStart) {
  ProgramFolder folder;
  folder.WriteConfig("[config]\nCzas=10\nPodpowiedzi=1\n");
  ProgramInFolder running(folder);
  Program& program = running.program;
  program.Start();
  Item(program.Inside().menu, "Najnowsze alerty pokazuj na początku")->trigger();
  Item(program.Inside().menu, "Pokaż alerty pominięte przez wykluczenie")->trigger();
  Item(program.Inside().menu, "5 minut")->trigger();
  // The update timer keeps the interval it started with.
  EXPECT_EQ(program.Inside().updateTimer.interval(), 10 * 60 * 1000);

  ProgramInFolder next(folder);
  next.program.Start();
  EXPECT_EQ(next.program.Inside().updateTimer.interval(), 5 * 60 * 1000);
  EXPECT_TRUE(
      Item(next.program.Inside().menu, "Najnowsze alerty pokazuj na początku")->isChecked());
}

TEST(TrayMenuTest, MarkAllReadFromTheMenuSendsTheBarDownWithNothingWaiting) {
  ProgramOnNews started({{"Pożar hali magazynowej", "http://example.org/1"},
                         {"Pogoda na jutro", "http://example.org/2"},
                         {"Korki w centrum", "http://example.org/3"}});
  Program& program = started.program;
  TickerBar& bar = program.Inside().bar;
  ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 10000));
  EXPECT_EQ(bar.Inside().current->link, "http://example.org/1");

  Item(program.Inside().menu, "Uznaj wszystko za przeczytane")->trigger();
  EXPECT_EQ(bar.Inside().slide.Heading(), BarSlide::Direction::kDown);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return bar.y() == bar.Inside().slide.HiddenTop() && !bar.Inside().slide.IsSliding(); },
      5000));
  EXPECT_EQ(bar.Inside().current->link, "http://example.org/1") << "nothing else came up";

  // Marked as read while down: the bar rises again with the texts it showed last.
  Item(program.Inside().menu, "Uznaj wszystko za przeczytane")->trigger();
  EXPECT_EQ(bar.Inside().slide.Heading(), BarSlide::Direction::kUp);
  EXPECT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 5000));
}

TEST(TrayMenuTest, RecentAlertsAskedAgainQueueWhatWasSeen) {
  ProgramOnNews started(
      QList<QPair<QByteArray, QByteArray>>{{"Pogoda na jutro", "http://example.org/2"}});
  ASSERT_TRUE(started.CycleEnds());
  Program& program = started.program;
  TickerBar& bar = program.Inside().bar;
  ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 5000));
  bar.SkipAlert();
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar.y() == bar.Inside().slide.HiddenTop(); }, 5000));

  // What a double click on the icon asks for.
  emit program.Inside().trayIcon.recentAlertsRequested();
  ASSERT_TRUE(started.CycleEnds());
  EXPECT_EQ(started.news.Requests(), 2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 5000));
  EXPECT_EQ(bar.Inside().current->link, "http://example.org/2");
}

TEST(TrayMenuTest, QuitAsksTheProgramToEnd) {
  ProgramFolder folder;
  ProgramInFolder running(folder);
  running.program.Start();
  QSignalSpy quit(&running.program, &Program::quitRequested);
  Item(running.program.Inside().menu, "Zamknij program")->trigger();
  EXPECT_EQ(quit.count(), 1);
}

}  // namespace
}  // namespace tekvino
