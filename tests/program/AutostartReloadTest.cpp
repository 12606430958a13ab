// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "app/MenuCommands.h"
#include "platform/PerUserFile.h"
#include "platform/SystemInstanceChannel.h"
#include "platform/SystemInstanceLock.h"
#include "tests/program/ProgramFixture.h"
#include "tray/TrayMenu.h"

namespace tekvino {
namespace {

// Runs the whole program in a scratch folder and checks the autostart question with its menu item,
// the hand-over to a new copy on reload, and a second start. The autostart tests watch the desktop
// entry under XDG_CONFIG_HOME and remove its folder afterwards, because whether that folder exists
// decides whether the program asks. The reload and second-start tests launch TEKVINO_PROGRAM as a
// real process, which meets this one through the system-wide lock and channel.
QString AutostartFolder() {
  return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("autostart");
}
QString AutostartEntry() { return QDir(AutostartFolder()).filePath("tekvino.desktop"); }

QAction* AutostartItem(Program& program) {
  return program.Inside().menu.findChild<QAction*>("autostart");
}

// The folder has to be there before the program starts, or nothing is asked. Removing it
// afterwards keeps the precondition of AutostartWithoutFolderTest.
class AutostartQuestionTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(AutostartFolder())); }
  void TearDown() override { QDir(AutostartFolder()).removeRecursively(); }

  ProgramFolder folder;
};

TEST_F(AutostartQuestionTest, AskedAtStartWhenOffAndYesWritesTheEntry) {
  Question seen;
  // Arranged before Start, because the question blocks inside Start until it is answered.
  Answer(QMessageBox::Yes, seen);
  ProgramInFolder running(folder);
  running.program.Start();

  EXPECT_EQ(seen.title, "Informacja");
  EXPECT_EQ(seen.text, QString::fromUtf8("Tekvino obecnie nie uruchamia się przy starcie "
                                         "systemu.\nCzy chcesz włączyć autostart?"));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.buttons, QStringList({"&Tak", "&Nie"}));
  QFile entry(AutostartEntry());
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  // The line breaks on both sides pin the whole line: no arguments may follow the program's path.
  EXPECT_TRUE(entry.readAll().contains("\nExec=" TEKVINO_PROGRAM "\n"));
  EXPECT_TRUE(AutostartItem(running.program)->isChecked());

  // On at the next start: nothing is asked.
  ProgramInFolder next(folder);
  // No answer is arranged this time, so a question would hang the test here.
  next.program.Start();
  EXPECT_TRUE(AutostartItem(next.program)->isChecked());
}

TEST_F(AutostartQuestionTest, NoLeavesItOffAndTheMenuTurnsItOnAndOff) {
  Question seen;
  Answer(QMessageBox::No, seen);
  ProgramInFolder running(folder);
  running.program.Start();
  EXPECT_EQ(seen.title, "Informacja");
  EXPECT_FALSE(QFile::exists(AutostartEntry()));
  QAction* item = AutostartItem(running.program);
  EXPECT_FALSE(item->isChecked());

  // Each trigger flips the tick, and the file has to follow it both ways.
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(QFile::exists(AutostartEntry()));
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(QFile::exists(AutostartEntry()));
}

TEST(AutostartWithoutFolderTest, NothingIsAskedAndTheMenuCreatesTheFolder) {
  // A folder left by an earlier test would bring up the question and block Start below.
  ASSERT_FALSE(QDir(AutostartFolder()).exists());
  ProgramFolder folder;
  ProgramInFolder running(folder);
  running.program.Start();  // a question here would wait for ever
  QAction* item = AutostartItem(running.program);
  EXPECT_FALSE(item->isChecked());
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(QFile::exists(AutostartEntry()));
  QDir(AutostartFolder()).removeRecursively();
}

// Signal 0 delivers nothing and only checks that the process exists. One that has ended but was
// not reaped still counts as running.
bool ProcessRuns(qint64 processId) { return kill(static_cast<pid_t>(processId), 0) == 0; }

void EndProcess(qint64 processId) {
  kill(static_cast<pid_t>(processId), SIGTERM);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ProcessRuns(processId); }, 5000));
}

// The old copy here never ends at all, the slowest it can be: the new one still runs.
TEST(ReloadTest, StartsANewCopyThatRunsWhileTheOldOneIsStillEnding) {
  ProgramFolder folder;
  // The real lock, since the new copy is another process that has to get it from this one.
  SystemInstanceLock lock;
  ASSERT_TRUE(lock.TryAcquire());
  Program program(folder.Layout(), lock);
  program.Start();
  // Both spies are connected before the trigger, as the signals are counted right after it without
  // waiting.
  QSignalSpy quit(&program, &Program::quitRequested);
  QSignalSpy started(&program.Inside().commands, &MenuCommands::newCopyStarted);

  program.Inside().menu.findChild<QAction*>("reload")->trigger();
  ASSERT_EQ(started.count(), 1);
  EXPECT_EQ(quit.count(), 1);
  const qint64 newCopy = started.at(0).at(0).toLongLong();
  // The new copy listens once it holds the lock and has built its menu.
  EXPECT_TRUE(QTest::qWaitFor([] { return SystemInstanceChannel::SendShowMenu(); }, 10000));
  EXPECT_TRUE(ProcessRuns(newCopy));
  // A process of its own would outlive the test.
  EndProcess(newCopy);
}

TEST(SecondStartTest, OpensTheMenuOfTheRunningCopyAndEndsWithZero) {
  ProgramFolder folder;
  SystemInstanceLock lock;
  // Holding the lock here is what makes the process started below a second copy.
  ASSERT_TRUE(lock.TryAcquire());
  Program program(folder.Layout(), lock);
  program.Start();
  ASSERT_FALSE(program.Inside().menu.isVisible());

  QProcess second;
  second.start(TEKVINO_PROGRAM, {});
  // Blocks without running this program's event loop, so the second copy has to end without
  // waiting for the menu, which opens in the wait below.
  ASSERT_TRUE(second.waitForFinished(5000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return program.Inside().menu.isVisible(); }, 5000));
  program.Inside().menu.hide();
}

}  // namespace
}  // namespace tekvino
