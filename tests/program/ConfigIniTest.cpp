// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/MenuCommands.h"
#include "app/UpdateCycle.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/AsOrdinaryUser.h"

namespace tekvino {
namespace {

// Checks how the program starts and saves when config.ini is unreadable, missing or holds an
// extreme value. The unreadable cases share a pattern: something is put in the file's place, Start
// goes on with the defaults and a message that does not block, and SaveSettings then returns false
// and leaves what is there alone. That refusal waits for an answer, so Answer is called before
// SaveSettings. A missing file is no error, and the first save creates it.
TEST(ConfigIniTest, OneThatCannotBeReadIsToldAndNeverSavedOver) {
  ProgramFolder folder;
  ASSERT_TRUE(QDir().mkdir(folder.ConfigFile()));
  ProgramInFolder running(folder);
  Program& program = running.program;

  program.Start();

  // The start went on, on the defaults, and says why without waiting for an answer.
  EXPECT_EQ(program.Inside().updateTimer.interval(), 300000);
  // The interval is the default of five minutes, but no feeds are known, so there is nothing to
  // time.
  EXPECT_FALSE(program.Inside().updateTimer.isActive());
  const QMessageBox* message = Shown("unreadableConfigMessage");
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->isModal());
  // Only the beginning is compared; the line break at its end shows that more text follows.
  EXPECT_TRUE(message->text().startsWith("Nie można odczytać pliku " + folder.ConfigFile() +
                                         " (to jest folder).\n"))
      << message->text().toStdString();

  Question seen;
  Answer(QMessageBox::Ok, seen);
  EXPECT_FALSE(program.Inside().commands.SaveSettings());
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.text.toStdString(),
            "Nie można odczytać pliku " + folder.ConfigFile().toStdString() + " (to jest folder).");
  EXPECT_TRUE(QFileInfo(folder.ConfigFile()).isDir());
  // Hidden entries are listed too, so a temporary file with a leading dot would also be noticed.
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"config.ini"})
      << "nothing was written beside it either";
}

// One obstacle in the place of config.ini: make puts it at the path, and reason is what the
// message must give in brackets. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct NoFileCase {
  const char* name;
  std::function<void(const QString& path)> make;
  const char* reason;
};

// GoogleTest finds this by argument type; without it a failing case would be printed as raw bytes.
void PrintTo(const NoFileCase& test, std::ostream* out) { *out << test.name; }

const NoFileCase kNoFileCases[] = {
    {"ALinkToADevice", [](const QString& path) { QFile::link("/dev/zero", path); },
     "to nie jest zwykły plik"},
    {"APipeWithoutWriter",
     [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
     "to nie jest zwykły plik"},
    {"AFileOverTheSizeLimit",
     [](const QString& path) {
       QFile file(path);
       file.open(QIODevice::WriteOnly);
       // A well-formed beginning, so that size is the only reason to refuse the file. Were it read
       // all the same, its setting could show in the interval, which the test expects at the
       // default.
       file.write("[config]\nCzas=2\n");
       // That is 67108865 bytes, one more than 64 MiB. Growing the file by resize avoids writing
       // them out.
       file.resize(64 * 1024 * 1024 + 1);
     },
     "plik ma ponad 64 MiB"},
};

class NoFileTest : public testing::TestWithParam<NoFileCase> {};

// Read, a device would never end and a pipe would wait for a writer for ever; a huge file
// would take the memory. Each is told at once, and the program runs on the defaults.
TEST_P(NoFileTest, IsToldAtOnceAndNeverSavedOver) {
  ProgramFolder folder;
  // Made before the program starts, so that its first reading already meets the obstacle.
  GetParam().make(folder.ConfigFile());
  const QFileInfo before(folder.ConfigFile());
  ProgramInFolder running(folder);
  Program& program = running.program;

  program.Start();

  EXPECT_EQ(program.Inside().updateTimer.interval(), 300000);
  const QMessageBox* message = Shown("unreadableConfigMessage");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->text().startsWith("Nie można odczytać pliku " + folder.ConfigFile() + " (" +
                                         QString::fromUtf8(GetParam().reason) + ").\n"))
      << message->text().toStdString();
  Question seen;
  Answer(QMessageBox::Ok, seen);
  EXPECT_FALSE(program.Inside().commands.SaveSettings());
  const QFileInfo after(folder.ConfigFile());
  EXPECT_EQ(after.isSymLink(), before.isSymLink());
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after.lastModified(), before.lastModified());
}

// Names the cases, as in ConfigIni/NoFileTest.IsToldAtOnceAndNeverSavedOver/ALinkToADevice, where
// they would otherwise be numbered from 0.
INSTANTIATE_TEST_SUITE_P(ConfigIni, NoFileTest, testing::ValuesIn(kNoFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file its owner may write but not read: saving the settings alone would put them in place
// of the feeds and patterns it holds.
TEST(ConfigIniTest, OneThatMayBeWrittenButNotReadIsNeverSavedOver) {
  const QByteArray original = "[adres]\n0=http://127.0.0.1:9/feed.xml\n[alert1]\n0=pożar\n";
  ProgramFolder folder;
  folder.WriteConfig(original);
  ProgramInFolder running(folder);
  Program& program = running.program;
  // Started while the file can still be read, so that the save is the first to be refused.
  program.Start();
  // The test acts as nobody but keeps root's group.
  const QFileDevice::Permissions everyone =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  // With the folder open to everyone, a new file could be put in place of the old one without any
  // right to read it. The refusal has to come from the program, not from the file system.
  ASSERT_TRUE(QFile::setPermissions(folder.Path(), everyone));
  ASSERT_TRUE(QFile::setPermissions(folder.ConfigFile(),
                                    QFileDevice::WriteGroup | QFileDevice::WriteOther));

  Question seen;
  Answer(QMessageBox::Ok, seen);
  {
    // Lasts for this block only: the permissions are put back below by the user who owns the file.
    const AsOrdinaryUser user;
    EXPECT_FALSE(program.Inside().commands.SaveSettings());
  }

  EXPECT_EQ(seen.text.toStdString(),
            "Nie można odczytać pliku " + folder.ConfigFile().toStdString() + " (brak uprawnień).");
  ASSERT_TRUE(
      QFile::setPermissions(folder.ConfigFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(folder.ReadConfig().toStdString(), original.toStdString());
}

// Absence is kept apart from an unreadable file: no message appears, and the save succeeds and
// writes the settings from the [config] line on.
TEST(ConfigIniTest, AMissingOneIsAFirstStartAndTheFirstSaveCreatesIt) {
  ProgramFolder folder;
  ProgramInFolder running(folder);
  Program& program = running.program;

  program.Start();

  EXPECT_EQ(Shown("unreadableConfigMessage"), nullptr);
  EXPECT_TRUE(program.Inside().commands.SaveSettings());
  EXPECT_TRUE(folder.ReadConfig().startsWith("[config]\nNajpierwNowe=0\n"))
      << folder.ReadConfig().toStdString();
}

TEST(ConfigIniTest, AnIntervalLongerThanTheTimerTakesIsHeldAtItsLongest) {
  ProgramFolder folder;
  // A valid number, but far more milliseconds than the int of a QTimer holds.
  folder.WriteConfig("[config]\nCzas=1e38\n[adres]\n0=http://127.0.0.1:9/feed.xml\n");
  ProgramInFolder running(folder);
  Program& program = running.program;

  program.Start();

  // INT_MAX milliseconds are a little under 25 days.
  EXPECT_EQ(program.Inside().updateTimer.interval(), INT_MAX);
  EXPECT_TRUE(program.Inside().updateTimer.isActive());
  // The config has no Opoznij line, and nothing is fetched at start, so the address is not
  // contacted here.
  EXPECT_FALSE(program.Inside().cycle.IsRunning());
}

}  // namespace
}  // namespace tekvino
