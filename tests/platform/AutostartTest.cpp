// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/platform/QStringPrinter.h"
#include "tests/support/ScopedEnvironment.h"

namespace tekvino {
namespace {

using namespace Qt::StringLiterals;

// Turns autostart on and off through SystemAutostart and checks the desktop entry it leaves on
// disk, then feeds it entries written by hand and compares what IsOn says. The fixture points
// XDG_CONFIG_HOME into a temporary folder before a test body runs, so the entries land there and
// not in the user's own settings. The config folder itself is not created, so a test that needs it
// or the autostart folder makes it first. The last tests check only the folder's name under
// different values of that variable and touch no files.
class AutostartTest : public testing::Test {
 protected:
  QString Folder() const { return config_.filePath(u"autostart"_s); }
  QString Entry() const { return Folder() + u"/tekvino.desktop"_s; }

  // An executable file at `path` under the temporary home.
  QString MakeProgram(const QString& path = u"bin/tekvino"_s) const {
    const QString program = home_.filePath(path);
    // The path may run through several folders that do not exist yet, and opening a file does not
    // create them.
    QDir().mkpath(QFileInfo(program).path());
    QFile file(program);
    file.open(QIODevice::WriteOnly);
    // A newly created file is not executable. The file stays empty, as the tests only look for it
    // and never run it.
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    return program;
  }

  // Creates the folder when needed and replaces an entry that is already there, since WriteOnly
  // empties the file on opening.
  void WriteEntry(const QString& text) const {
    QDir().mkpath(Folder());
    QFile file(Entry());
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
  }

  // Gives an empty string when there is no entry, because reading from a file that did not open
  // yields nothing.
  QString ReadEntry() const {
    QFile file(Entry());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
  }

  QTemporaryDir home_;
  QDir config_{home_.filePath(u"config"_s)};
  // Comes after home_ and config_, as its value is built from them, and is undone before the
  // temporary folder is removed.
  ScopedEnvironment configHome_{{"XDG_CONFIG_HOME", config_.path().toUtf8()}};
};

TEST_F(AutostartTest, OffWithoutAutostartFolder) {
  SystemAutostart autostart;
  EXPECT_FALSE(autostart.FolderExists());
  EXPECT_FALSE(autostart.IsOn());
}

TEST_F(AutostartTest, OffInAnEmptyAutostartFolder) {
  QDir().mkpath(Folder());
  SystemAutostart autostart;
  EXPECT_TRUE(autostart.FolderExists());
  EXPECT_FALSE(autostart.IsOn());
}

TEST_F(AutostartTest, TurnOnMakesTheFolderAndTheEntry) {
  SystemAutostart autostart;
  ASSERT_TRUE(autostart.TurnOn(MakeProgram()));

  EXPECT_TRUE(autostart.FolderExists());
  EXPECT_TRUE(QFileInfo(Entry()).isFile());
  EXPECT_TRUE(autostart.IsOn());
}

// The application menu's entry, so that both show the same name and icon, started from the
// program's own path.
TEST_F(AutostartTest, WritesTheMenuEntryStartedFromTheProgramsPath) {
  const QString program = MakeProgram();
  ASSERT_TRUE(SystemAutostart().TurnOn(program));

  QFile menuEntry(QStringLiteral(TEKVINO_MENU_ENTRY));
  ASSERT_TRUE(menuEntry.open(QIODevice::ReadOnly));
  QString expected = QString::fromUtf8(menuEntry.readAll());
  // These two checks make sure that the menu entry really holds the name and icon, so the
  // comparison below cannot pass on an entry that lacks them.
  ASSERT_TRUE(expected.contains(u"\nName=Tekvino\n"_s));
  ASSERT_TRUE(expected.contains(u"\nIcon=tekvino\n"_s));
  // The line breaks on both sides limit the change to the whole Exec line, so a key such as
  // TryExec is left alone.
  expected.replace(u"\nExec=tekvino\n"_s, u"\nExec="_s + program + u"\n"_s);
  // Compares the whole file: apart from the Exec line and the one line added at the end, nothing
  // may differ from the menu entry.
  EXPECT_EQ(ReadEntry(), expected + u"X-GNOME-Autostart-enabled=true\n"_s);
}

TEST_F(AutostartTest, PathWithSpacesQuotesAndPolishLettersRoundTrips) {
  // Mixes characters that have to be escaped, a percent sign that has to be doubled, and letters
  // that must stay as they are.
  const QString program = MakeProgram(u"Mój \"$katalog\" 100% \\ `x`/żółć tekvino"_s);
  SystemAutostart autostart;
  ASSERT_TRUE(autostart.TurnOn(program));

  // IsOn has to read the path back from the entry and find the file, so it holds only if the
  // quoting was undone correctly.
  EXPECT_TRUE(autostart.IsOn());
  EXPECT_TRUE(ReadEntry().contains(u"Exec=\""_s)) << ReadEntry().toStdString();
}

TEST_F(AutostartTest, OffOnceTheProgramIsGone) {
  const QString program = MakeProgram();
  SystemAutostart autostart;
  ASSERT_TRUE(autostart.TurnOn(program));

  // The entry is still there; only the program it names has gone. IsOn therefore looks at the
  // program as well as at the entry.
  QFile::remove(program);
  EXPECT_FALSE(autostart.IsOn());
}

TEST_F(AutostartTest, TurnOffRemovesTheEntry) {
  SystemAutostart autostart;
  ASSERT_TRUE(autostart.TurnOn(MakeProgram()));

  EXPECT_TRUE(autostart.TurnOff());
  EXPECT_FALSE(QFileInfo::exists(Entry()));
  EXPECT_FALSE(autostart.IsOn());
  // Only the entry goes. The folder stays, as other programs keep their entries there.
  EXPECT_TRUE(autostart.FolderExists());
  EXPECT_TRUE(autostart.TurnOff()) << "nothing left to remove is no error";
}

TEST_F(AutostartTest, TurnOffWithoutFolderIsNoError) {
  EXPECT_TRUE(SystemAutostart().TurnOff());
  EXPECT_FALSE(SystemAutostart().FolderExists());
}

TEST_F(AutostartTest, TurnOnReplacesWhateverWasThere) {
  // This entry is off for two reasons, a program that does not exist and Hidden=true. Neither may
  // survive TurnOn.
  WriteEntry(
      u"[Desktop Entry]\nType=Application\nName=Stary\nExec=/nie/ma/takiego\nHidden=true\n"_s);
  SystemAutostart autostart;
  ASSERT_FALSE(autostart.IsOn());

  ASSERT_TRUE(autostart.TurnOn(MakeProgram()));
  EXPECT_TRUE(autostart.IsOn());
  // The old name is gone, so the entry was written anew and not merged with the old one.
  EXPECT_FALSE(ReadEntry().contains(u"Stary"_s));
}

TEST_F(AutostartTest, TurnOnFailsWhereNoFolderCanBeMade) {
  // The fixture does not create the config folder, and the blocking file below needs it.
  QDir().mkpath(config_.path());
  QFile blocker(Folder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder should be";
  blocker.close();

  SystemAutostart autostart;
  EXPECT_FALSE(autostart.TurnOn(MakeProgram()));
  // Something named autostart exists, but it is a plain file and must not pass for the folder.
  EXPECT_FALSE(autostart.FolderExists());
  EXPECT_FALSE(autostart.IsOn());
}

TEST_F(AutostartTest, EntryPassesDesktopFileValidate) {
  const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
  if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
  ASSERT_TRUE(SystemAutostart().TurnOn(MakeProgram(u"Mój \"$katalog\" 100% \\ `x`/tekvino"_s)));

  QProcess validate;
  validate.start(validator, {Entry()});
  ASSERT_TRUE(validate.waitForFinished());
  EXPECT_EQ(validate.exitCode(), 0);
  // Warnings and hints do not have to change the exit code, so the output must be empty too.
  EXPECT_EQ(validate.readAll(), QByteArray()) << "no error, no warning, no hint";
}

// Entries written by hand or by the desktop's own settings.
struct HandWrittenCase {
  const char* name;
  QString text;  // {program} stands for an existing executable file
  bool on;
};

// Makes GoogleTest print the case's name.
void PrintTo(const HandWrittenCase& test, std::ostream* out) { *out << test.name; }

// An entry is on when the Exec line of its [Desktop Entry] group leads to an existing program,
// given by path or found in PATH, and no key switches it off. The Hidden and GNOME cases name an
// existing program, so only their extra key makes them off. A folder is no program even though it
// exists, and a quote that is never closed leaves no program to look for.
const HandWrittenCase kHandWrittenCases[] = {
    {"PlainPath", u"[Desktop Entry]\nExec={program}\n"_s, true},
    {"FieldCodesAndArguments", u"[Desktop Entry]\nExec={program} --cichy %U\n"_s, true},
    {"BlanksAroundEquals", u"[Desktop Entry]\nExec = {program}\n"_s, true},
    {"WindowsLineEnds", u"[Desktop Entry]\r\nExec={program}\r\n"_s, true},
    {"AnyExistingProgram", u"[Desktop Entry]\nExec=/bin/sh\n"_s, true},
    {"ProgramFoundInPath", u"[Desktop Entry]\nExec=sh -c true\n"_s, true},
    {"ProgramMissingFromPath", u"[Desktop Entry]\nExec=tekvino-nie-ma-takiego\n"_s, false},
    {"ExecNamesAFolder", u"[Desktop Entry]\nExec=/\n"_s, false},
    {"NoExec", u"[Desktop Entry]\nType=Application\n"_s, false},
    {"ExecOnlyInAnotherGroup",
     u"[Desktop Entry]\nName=Tekvino\n[Desktop Action x]\nExec={program}\n"_s, false},
    {"CommentedOut", u"[Desktop Entry]\n#Exec={program}\n"_s, false},
    {"HiddenByTheDesktop", u"[Desktop Entry]\nExec={program}\nHidden=true\n"_s, false},
    {"DisabledInGnome", u"[Desktop Entry]\nExec={program}\nX-GNOME-Autostart-enabled=false\n"_s,
     false},
    {"UnclosedQuote", u"[Desktop Entry]\nExec=\"{program}\n"_s, false},
};

class HandWrittenEntryTest : public AutostartTest,
                             public testing::WithParamInterface<HandWrittenCase> {};

TEST_P(HandWrittenEntryTest, OnOnlyWhenTheDesktopWouldStartAnExistingFile) {
  QString text = GetParam().text;
  // Works on a copy, because replace changes the string in place and the parameter is const. The
  // program is made here, since its temporary path is not known when the table is built.
  WriteEntry(text.replace(u"{program}"_s, MakeProgram()));
  EXPECT_EQ(SystemAutostart().IsOn(), GetParam().on) << ReadEntry().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Autostart, HandWrittenEntryTest, testing::ValuesIn(kHandWrittenCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DefaultFolderCase {
  const char* name;
  // No value means that the variable is not set, which is a different case from set but empty.
  std::optional<QByteArray> configHome;
  QString expected;  // {home} stands for the home folder
};

// Names the case in GoogleTest's output.
void PrintTo(const DefaultFolderCase& test, std::ostream* out) { *out << test.name; }

// Only an absolute path is used. Without one, be it unset, empty or relative, the folder falls
// back to .config in the home folder.
const DefaultFolderCase kDefaultFolderCases[] = {
    {"InConfigHome", "/srv/ustawienia", u"/srv/ustawienia/autostart"_s},
    {"InHomeWithoutConfigHome", std::nullopt, u"{home}/.config/autostart"_s},
    {"InHomeWhenConfigHomeIsEmpty", "", u"{home}/.config/autostart"_s},
    {"InHomeWhenConfigHomeIsRelative", "ustawienia", u"{home}/.config/autostart"_s},
};

// Does without AutostartTest and its temporary home, since the test sets the variable itself and
// only compares a path.
class DefaultFolderTest : public testing::TestWithParam<DefaultFolderCase> {};

TEST_P(DefaultFolderTest, NamesTheAutostartFolder) {
  const ScopedEnvironment configHome{{"XDG_CONFIG_HOME", GetParam().configHome}};
  // A copy, as replace below changes it in place.
  QString expected = GetParam().expected;
  EXPECT_EQ(SystemAutostart::DefaultFolder(), expected.replace(u"{home}"_s, QDir::homePath()));
}

INSTANTIATE_TEST_SUITE_P(Autostart, DefaultFolderTest, testing::ValuesIn(kDefaultFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
