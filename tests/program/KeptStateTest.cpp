// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/MenuCommands.h"
#include "app/UpdateCycle.h"
#include "engine/Clock.h"
#include "engine/StateFile.h"
#include "engine/WholeFileRead.h"
#include "platform/SystemInstanceChannel.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tray/TrayMenu.h"

namespace tekvino {
namespace {

// Checks what outlives the program: waiting alerts, seen links, read-later links and feed
// validators go into a state file, and the next start takes them up. A typical test runs one
// program in an inner block, ends it with the block, and starts another on the same folder. KeptIn
// looks into the file between the two, using the engine's own reader. WithoutStartUpdate keeps the
// second run from fetching, so that what reaches the bar can only come from the file. Waiting is
// done with QTest::qWaitFor, which keeps the event loop and so the programs in this process
// running.
const QByteArray kFireLink = "http://example.org/pozar";
const QByteArray kWeatherLink = "http://example.org/pogoda";
// Title and link of each item. The tests rely on the fire's alert coming up before the weather's.
const QList<QPair<QByteArray, QByteArray>> kTwoItems = {
    {"Pożar hali magazynowej pod Łodzią", kFireLink},
    {"Zwykła wiadomość o pogodzie na jutro", kWeatherLink}};

// The same feeds, with no cycle at start: whatever comes up came from the kept state.
QByteArray WithoutStartUpdate(QByteArray config) {
  return config.replace("Opoznij=0", "Opoznij=1");
}

// What the state file holds now; empty when it is missing or no state file.
std::optional<KeptState> KeptIn(const QString& file) {
  std::string bytes;
  // True stands for a failed read. Giving no value lets a test poll for the file before the
  // program has first written it.
  if (ReadWholeFile(file.toStdString(), bytes)) return std::nullopt;
  StateFileReading reading = ReadStateFile(bytes, SystemClock().Now());
  if (reading.fault) return std::nullopt;
  return std::move(reading.state);
}

// Takes the queue by value, because reading it in order means emptying it. The caller's state
// stays whole.
std::vector<std::string> WaitingLinks(AlertQueue queue) {
  std::vector<std::string> links;
  while (const auto alert = queue.TakeNext()) links.push_back(alert->link);
  return links;
}

// Counts only cycles that end after this call, since the spy is connected here. It therefore has
// to follow directly on what starts the cycle, with no other wait between.
bool WaitForCycleEnd(Program& program, int cycles = 1) {
  QSignalSpy finished(&program.Inside().cycle, &UpdateCycle::finished);
  return QTest::qWaitFor([&] { return finished.count() >= cycles; }, 10000);
}

// The executable and its pictures in the folder, so that a copy started from there keeps its
// config.ini and state in the folder too.
bool MakePortable(const ProgramFolder& folder) {
  std::error_code error;
  // A hard link spares copying the program, but is impossible across file systems; then the copy
  // below steps in.
  std::filesystem::create_hard_link(TEKVINO_PROGRAM, folder.Executable().toStdString(), error);
  if (error && !QFile::copy(TEKVINO_PROGRAM, folder.Executable())) return false;
  // A link is enough for the pictures, as they are only read.
  return QFile::link(QFileInfo(TEKVINO_PROGRAM).dir().filePath("Images"),
                     QDir(folder.Path()).filePath("Images"));
}

// Starts the program and waits until its first alert rests on the bar.
bool StartsWithAnAlertUp(Program& program) {
  program.Start();
  // Resting, not merely present: the bar slides in first, and the tests act on an alert that has
  // arrived.
  return QTest::qWaitFor([&] { return RestsShown(program.Inside().bar); }, 10000);
}

TEST(KeptStateTest, ARestartAfterAClickDoesNotBringTheAlertBack) {
  // A single item, so that nothing follows once its alert is skipped.
  const NewsServer news({kTwoItems[0]});
  ProgramFolder folder;
  folder.WriteConfig(news.Config());
  {
    ProgramInFolder running(folder);
    ASSERT_TRUE(StartsWithAnAlertUp(running.program));
    TickerBar& bar = running.program.Inside().bar;
    bar.SkipAlert();
    // Back above its hidden position, the bar has finished with the alert before the program ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.y() == bar.Inside().slide.HiddenTop(); }, 5000));
  }

  ProgramInFolder again(folder);
  again.program.Start();
  ASSERT_TRUE(WaitForCycleEnd(again.program));
  // One request from each run. The second run did fetch the item again and dropped it because its
  // link was already seen.
  EXPECT_EQ(news.Requests(), 2);
  EXPECT_FALSE(again.program.Inside().bar.Inside().current.has_value());
  EXPECT_EQ(again.program.Inside().bar.y(), again.program.Inside().bar.Inside().slide.HiddenTop());
}

// Log-out ends the program with SIGTERM while an alert is on the bar and another waits.
TEST(KeptStateTest, TheAlertOnTheBarAtTheSystemsRequestToEndComesBackFirst) {
  const NewsServer news(kTwoItems);
  ProgramFolder folder;
  // The program runs as a process of its own here, so it needs its executable in the scratch
  // folder to find the config and state there.
  ASSERT_TRUE(MakePortable(folder));
  folder.WriteConfig(news.Config());
  QProcess program;
  program.start(folder.Executable(), {});
  ASSERT_TRUE(program.waitForStarted());
  // Written a few seconds after the cycle: then the program rests with the first alert up.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const std::optional<KeptState> kept = KeptIn(folder.StateFile());
        // Two, although one of them is on the bar: an alert being shown still counts as waiting
        // until it is dealt with.
        return kept && kept->lists.waiting.Size() == 2;
      },
      15000));
  // Emptied, so that only the write at the end can fill it again.
  {
    QFile state(folder.StateFile());
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    // A valid state with nothing in it, not an empty file. The block closes the file, so that it
    // is complete before the program is told to end.
    state.write(QByteArray::fromStdString(WriteStateFile({}, nullptr, {})));
  }

  // Sends SIGTERM, as the log-out does.
  program.terminate();
  ASSERT_TRUE(program.waitForFinished(5000));
  // The default effect of SIGTERM would be reported as a crash. A normal exit with 0 shows that
  // the program caught it and ended in order.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  const std::optional<KeptState> kept = KeptIn(folder.StateFile());
  ASSERT_TRUE(kept);
  // The order matters: the alert that was on the bar goes back ahead of the one behind it.
  EXPECT_EQ(WaitingLinks(kept->lists.waiting),
            (std::vector<std::string>{kFireLink.toStdString(), kWeatherLink.toStdString()}));
  // Links count as seen although nobody dealt with their alerts, so a later fetch would not queue
  // them twice.
  EXPECT_TRUE(kept->lists.seen.Contains(kFireLink.toStdString()));
  EXPECT_TRUE(kept->lists.seen.Contains(kWeatherLink.toStdString()));

  folder.WriteConfig(WithoutStartUpdate(news.Config()));
  ProgramInFolder again(folder);
  ASSERT_TRUE(StartsWithAnAlertUp(again.program));
  TickerBar& bar = again.program.Inside().bar;
  EXPECT_EQ(bar.Inside().current->link, kFireLink.toStdString());
  // The level travels with the alert in the file; no feed was asked to find it again.
  EXPECT_EQ(bar.Inside().current->level, 3);
  bar.SkipAlert();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return bar.Inside().current->link == kWeatherLink.toStdString() && RestsShown(bar); },
      5000));
  // The one request is from the first run. The second start took both alerts from the file.
  EXPECT_EQ(news.Requests(), 1);
}

TEST(KeptStateTest, AReadLaterLinkSavedBeforeTheEndOpensAfterTheRestartWhenNothingWaits) {
  const NewsServer news(kTwoItems);
  ProgramFolder folder;
  folder.WriteConfig(news.Config());
  // An opener that reports success; the test after this one passes 3 for a desktop that cannot
  // open links. It is declared outside the block to record the requests of both runs.
  const FakeDesktopOpener desktop(0);
  {
    ProgramInFolder running(folder);
    ASSERT_TRUE(StartsWithAnAlertUp(running.program));
    TickerBar& bar = running.program.Inside().bar;
    ASSERT_EQ(bar.Inside().current->link, kFireLink.toStdString());
    // Takes the fire off the bar and into the read-later list, which brings up the weather.
    bar.SaveForLater();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bar.Inside().current->link == kWeatherLink.toStdString() && RestsShown(bar); },
        5000));
  }
  // With the weather's alert still unread the saved link must wait, and ending the program does
  // not open it either.
  EXPECT_TRUE(desktop.Asked().isEmpty());

  folder.WriteConfig(WithoutStartUpdate(news.Config()));
  ProgramInFolder again(folder);
  ASSERT_TRUE(StartsWithAnAlertUp(again.program));
  TickerBar& bar = again.program.Inside().bar;
  EXPECT_EQ(bar.Inside().current->link, kWeatherLink.toStdString());
  EXPECT_TRUE(desktop.Asked().isEmpty());
  // Clears the last waiting alert, which is the moment the saved links are opened.
  bar.SkipAlert();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return again.program.Inside().lists.readLater.Empty(); }, 5000));
  // Compared as a whole list: the fire's link once, and nothing for the skipped weather.
  EXPECT_EQ(desktop.Asked(), QStringList{QString::fromLatin1(kFireLink)});
}

// Without a browser nothing opens: the message names the link so that it can be copied, and
// the read-later link is kept, over a restart too, until a desktop that can open it takes it.
TEST(KeptStateTest, AReadLaterLinkTheDesktopCannotOpenIsToldAndKeptUntilItOpens) {
  const NewsServer news({kTwoItems[0]});
  ProgramFolder folder;
  folder.WriteConfig(news.Config());
  {
    const FakeDesktopOpener noBrowser(3);
    ProgramInFolder running(folder);
    ASSERT_TRUE(StartsWithAnAlertUp(running.program));
    // The only alert there is, so nothing waits any more and the link is tried straight away.
    running.program.Inside().bar.SaveForLater();
    QMessageBox* message = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (message = Shown("linkNotOpenedMessage")) != nullptr; }, 10000));
    EXPECT_FALSE(message->isModal());
    EXPECT_TRUE(message->text().contains(QString::fromLatin1(kFireLink)))
        << message->text().toStdString();
    EXPECT_TRUE(message->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_EQ(noBrowser.Asked(), QStringList{QString::fromLatin1(kFireLink)});
    // The failed attempt must not have taken the link off the list.
    EXPECT_EQ(running.program.Inside().lists.readLater.Links(),
              std::vector<std::string>{kFireLink.toStdString()});
  }
  const std::optional<KeptState> kept = KeptIn(folder.StateFile());
  ASSERT_TRUE(kept);
  // The list in memory ended with the program; this one is what the next start reads.
  EXPECT_EQ(kept->lists.readLater.Links(), std::vector<std::string>{kFireLink.toStdString()});

  const FakeDesktopOpener desktop(0);
  folder.WriteConfig(WithoutStartUpdate(news.Config()));
  ProgramInFolder again(folder);
  again.program.Start();
  // Nothing waits after the restart, so an alert has to be fetched for the bar. Skipping it below
  // makes the program try the saved link again.
  again.program.Inside().commands.ShowRecentAlerts();
  ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(again.program.Inside().bar); }, 10000));
  again.program.Inside().bar.SkipAlert();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return again.program.Inside().lists.readLater.Empty(); }, 5000));
  EXPECT_EQ(desktop.Asked(), QStringList{QString::fromLatin1(kFireLink)});
}

// Kept in a folder of its own, as an installed copy keeps it, which the first write makes.
TEST(KeptStateTest, MarkingAllAsReadIsWhatGetsKept) {
  const NewsServer news(kTwoItems);
  ProgramFolder folder;
  folder.WriteConfig(news.Config());
  ProgramLayout layout = folder.Layout();
  // Neither of these two folders exists yet.
  layout.stateFile = QDir(folder.Path()).filePath("state-home/tekvino/state");
  {
    // Program is built by hand because its layout was changed. The lock is declared first, so it
    // is still there when the program is destroyed.
    FakeInstanceLock lock;
    Program program(layout, lock);
    ASSERT_TRUE(StartsWithAnAlertUp(program));
    program.Inside().commands.MarkAllRead();
  }
  const std::optional<KeptState> kept = KeptIn(layout.stateFile);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->lists.waiting.Empty());
  // Marking as read clears both the alert on the bar and the one behind it, but their links stay
  // seen.
  EXPECT_EQ(kept->lists.seen.Size(), 2U);
}

TEST(KeptStateTest, UnchangedFeedsAnswer304AfterARestartAndRecentAlertsStillAskWhole) {
  HttpTestServer server;
  const quint16 port = server.Listen();
  // Answers carry an ETag and no modification date, so a repeated request can be answered with
  // 304.
  server.Route("/news.xml", TestResponse::Ok(Feed(kTwoItems)).Validated("\"v1\"", {}));
  ProgramFolder folder;
  folder.WriteConfig("[config]\nOpoznij=0\nDzwiek=0\n[adres]\n0=" +
                     server.Url(port, "/news.xml").toString().toUtf8() + "\n");
  {
    ProgramInFolder running(folder);
    running.program.Start();
    ASSERT_TRUE(WaitForCycleEnd(running.program));
    // Without this the alerts would still be waiting after the restart and the bar would not stay
    // empty below.
    running.program.Inside().commands.MarkAllRead();
  }

  ProgramInFolder again(folder);
  again.program.Start();
  ASSERT_TRUE(WaitForCycleEnd(again.program));
  // The tag can only have come from the state file, as the second program has not asked before.
  EXPECT_EQ(server.Requests("/news.xml").constLast().headers.value("if-none-match").toStdString(),
            "\"v1\"");
  EXPECT_FALSE(again.program.Inside().bar.Inside().current.has_value()) << "304: nothing new";

  again.program.Inside().commands.ShowRecentAlerts();
  ASSERT_TRUE(WaitForCycleEnd(again.program));
  // A conditional request would be answered with 304 and bring no items to show, so the tag must
  // be left out here.
  EXPECT_FALSE(server.Requests("/news.xml").constLast().headers.contains("if-none-match"));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return again.program.Inside().bar.Inside().current.has_value(); }, 5000));
}

// The old copy hands over the waiting alerts, the seen links, the read-later links and the
// validators; the new copy takes them all and keeps them in turn.
TEST(KeptStateTest, AReloadHandsEverythingToTheNewCopy) {
  HttpTestServer server;
  const quint16 port = server.Listen();
  server.Route("/news.xml", TestResponse::Ok(Feed(kTwoItems)).Validated("\"v1\"", {}));
  ProgramFolder folder;
  ASSERT_TRUE(MakePortable(folder));
  const QByteArray config = "[config]\nOpoznij=0\nDzwiek=0\n[adres]\n0=" +
                            server.Url(port, "/news.xml").toString().toUtf8() +
                            "\n[alert3]\n0=pożar\n";
  folder.WriteConfig(config);

  ProgramLayout layout = folder.Layout();
  // Makes the reload start the copy in the scratch folder, so that both copies use the same config
  // and state.
  layout.executable = folder.Executable();
  const FakeDesktopOpener desktop(0);
  FakeInstanceLock lock;
  Program program(layout, lock);
  ASSERT_TRUE(StartsWithAnAlertUp(program));
  TickerBar& bar = program.Inside().bar;
  // Splits the two alerts, so that the file has a read-later link as well as a waiting alert to
  // carry over.
  bar.SaveForLater();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return bar.Inside().current->link == kWeatherLink.toStdString() && RestsShown(bar); },
      5000));

  // Written while the old copy runs and read by the new one, which then fetches nothing at start.
  folder.WriteConfig(WithoutStartUpdate(config));
  QSignalSpy started(&program.Inside().commands, &MenuCommands::newCopyStarted);
  program.Inside().menu.findChild<QAction*>("reload")->trigger();
  // Checked without a wait: the new process exists when trigger returns, and the state has to be
  // in the file by then.
  ASSERT_EQ(started.count(), 1);
  const std::optional<KeptState> handedOver = KeptIn(folder.StateFile());
  ASSERT_TRUE(handedOver);
  // The weather is on the old copy's bar at this moment and is handed over as waiting.
  EXPECT_EQ(WaitingLinks(handedOver->lists.waiting),
            std::vector<std::string>{kWeatherLink.toStdString()});
  EXPECT_EQ(handedOver->lists.readLater.Links(), std::vector<std::string>{kFireLink.toStdString()});
  EXPECT_EQ(handedOver->lists.seen.Size(), 2U);
  ASSERT_EQ(handedOver->validators.size(), 1U);
  EXPECT_EQ(handedOver->validators[0].etag, "\"v1\"");

  // The old copy writes no more, whatever happens to it before it ends.
  program.Inside().commands.MarkAllRead();
  // Were this to write, the file would lose the waiting alert that was just marked as read, and
  // the check below would find an empty queue.
  program.Inside().state.SaveNow();
  const std::optional<KeptState> afterHandOver = KeptIn(folder.StateFile());
  ASSERT_TRUE(afterHandOver);
  EXPECT_FALSE(afterHandOver->lists.waiting.Empty());

  // Ended as at log-out, once it has taken the state and put the alert on its bar: it listens
  // for a second start only after that.
  const auto newCopy = static_cast<pid_t>(started.at(0).at(0).toLongLong());
  ASSERT_TRUE(QTest::qWaitFor([] { return SystemInstanceChannel::SendShowMenu(); }, 10000));
  // Returns 0 when the signal was sent; a new copy that had already died would fail here.
  ASSERT_EQ(kill(newCopy, SIGTERM), 0);
  // Signal 0 only asks whether the process exists, so a result other than 0 means that it is gone
  // and has written its last state.
  ASSERT_TRUE(QTest::qWaitFor([&] { return kill(newCopy, 0) != 0; }, 10000));
  const std::optional<KeptState> keptByNewCopy = KeptIn(folder.StateFile());
  ASSERT_TRUE(keptByNewCopy);
  EXPECT_EQ(WaitingLinks(keptByNewCopy->lists.waiting),
            std::vector<std::string>{kWeatherLink.toStdString()})
      << "the new copy showed the handed-over alert and ended before anyone read it";
  EXPECT_EQ(keptByNewCopy->lists.readLater.Links(),
            std::vector<std::string>{kFireLink.toStdString()});
  // With no fetch of its own, the new copy must write back exactly the links and validators it was
  // given.
  EXPECT_TRUE(keptByNewCopy->lists.seen == handedOver->lists.seen);
  EXPECT_EQ(keptByNewCopy->validators, handedOver->validators);
  // The old copy's request remains the only one, so what the new copy kept cannot come from the
  // feed.
  EXPECT_EQ(server.RequestCount("/news.xml"), 1);
}

TEST(KeptStateTest, AStateFileThatCannotBeReadIsSetAsideAndToldOnce) {
  const NewsServer news({kTwoItems[0]});
  ProgramFolder folder;
  folder.WriteConfig(news.Config());
  {
    QFile state(folder.StateFile());
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    // Starts as a state file but breaks off after [waiting], which the program has to report as
    // incomplete. The block closes the file before the program reads it.
    state.write("Tekvino state 1\n[feeds]\n[waiting]\n");
  }
  ProgramInFolder running(folder);
  running.program.Start();

  // Already there when Start returns, so no wait is needed.
  const QMessageBox* message = Shown("unreadableStateMessage");
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->isModal());
  EXPECT_TRUE(message->text().startsWith("Nie można odczytać stanu programu z pliku " +
                                         folder.StateFile() + " (plik jest niekompletny).\n" +
                                         "Plik przeniesiono do " + folder.StateFile() + ".bad."))
      << message->text().toStdString();
  QFile aside(folder.StateFile() + ".bad");
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  // Moved aside byte for byte, so nothing of the old state is lost.
  EXPECT_EQ(aside.readAll(), "Tekvino state 1\n[feeds]\n[waiting]\n");
  // A first start: the feed's alert comes up.
  EXPECT_TRUE(QTest::qWaitFor([&] { return RestsShown(running.program.Inside().bar); }, 10000));
}

TEST(KeptStateTest, AStateFolderThatCannotBeWrittenIsToldOnceAndTheProgramGoesOn) {
  const NewsServer news(kTwoItems);
  ProgramFolder folder;
  folder.WriteConfig(news.Config());
  // The test acts as nobody while the program would write: the state's folder is open to
  // everyone for reading only.
  const QFileDevice::Permissions readAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther;
  // The outer folder must let others in, or the state's folder inside it could not be reached as
  // nobody. Its owner keeps the right to write, to make that folder.
  ASSERT_TRUE(QFile::setPermissions(folder.Path(), readAndEnter | QFileDevice::WriteOwner));
  const QString locked = QDir(folder.Path()).filePath("locked");
  ASSERT_TRUE(QDir().mkdir(locked));
  ASSERT_TRUE(QFile::setPermissions(locked, readAndEnter));
  ProgramLayout layout = folder.Layout();
  layout.stateFile = QDir(locked).filePath("state");
  FakeInstanceLock lock;
  Program program(layout, lock);
  // Started before the user changes. The writes to be refused come later, from the event loop that
  // runs inside the block.
  program.Start();
  TickerBar& bar = program.Inside().bar;
  {
    const AsOrdinaryUser user;
    ASSERT_TRUE(QTest::qWaitFor([&] { return RestsShown(bar); }, 10000));
    QMessageBox* message = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (message = Shown("stateWriteRefusedMessage")) != nullptr; }, 10000));
    EXPECT_FALSE(message->isModal());
    EXPECT_TRUE(message->text().startsWith("Nie można zapisać stanu programu w pliku " +
                                           layout.stateFile + " (brak uprawnień).\n"))
        << message->text().toStdString();
    // Closed so that the check at the end would notice a second message.
    message->close();

    // Changes what is to be kept, so that there is something new to save.
    bar.SkipAlert();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bar.Inside().current->link == kWeatherLink.toStdString() && RestsShown(bar); },
        5000));
    // Forces a second attempt, which is refused like the first but must not bring up the message
    // again.
    program.Inside().state.SaveNow();
  }
  EXPECT_EQ(Shown("stateWriteRefusedMessage"), nullptr) << "told once";
  // Neither attempt may leave a file behind, not even an empty one.
  EXPECT_FALSE(QFileInfo::exists(layout.stateFile));
}

}  // namespace
}  // namespace tekvino
