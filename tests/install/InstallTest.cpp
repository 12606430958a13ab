// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <utility>

#include <gtest/gtest.h>

#include "tests/install/Installation.h"

namespace tekvino {
namespace {

using namespace Qt::StringLiterals;

// Checks the installed program as a desktop and a shell would use it: files in place, valid
// metadata, readable manuals, working completion and configuration. All tests share the one
// installation that Installation::Get makes on first use, so none may change it. When installing
// failed, the assertion in SetUp keeps the test bodies from running and prints cmake's log.
// External programs are run through RunToEnd, which turns a run into an exit code and its output.
class InstallTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(installed_.Succeeded()) << installed_.Log().toStdString(); }

  const Installation& installed_ = Installation::Get();
};

struct Finished {
  int exitCode = -1;  // -1 when it crashed or did not end in time
  QByteArray out;
  QByteArray err;
};

Finished RunToEnd(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  Finished finished;
  // This is also false when the program could not be started; the result then keeps -1 and empty
  // output.
  if (!process.waitForFinished(30000)) {
    process.kill();
    // The killed process has to be gone before the QProcess is destroyed.
    process.waitForFinished();
    return finished;
  }
  // After a crash the code stays -1, but the output below is still collected for the failure
  // message.
  if (process.exitStatus() == QProcess::NormalExit) finished.exitCode = process.exitCode();
  finished.out = process.readAllStandardOutput();
  finished.err = process.readAllStandardError();
  return finished;
}

TEST_F(InstallTest, PutsEveryFileWhereALinuxDesktopLooksForIt) {
  QStringList expected = {
      installed_.Bin(u"tekvino"_s),
      installed_.Bin(u"tekvino-cli"_s),
      installed_.Data(u"applications/tekvino.desktop"_s),
      installed_.Data(u"metainfo/org.tekvino.Tekvino.metainfo.xml"_s),
      installed_.Data(u"icons/hicolor/scalable/apps/tekvino.svg"_s),
      installed_.Data(u"bash-completion/completions/tekvino-cli"_s),
      installed_.Data(u"doc/tekvino/copyright"_s),
      installed_.Data(u"doc/tekvino/changelog.gz"_s),
      installed_.Man(u"man1/tekvino.1.gz"_s),
      installed_.Man(u"man1/tekvino-cli.1.gz"_s),
  };
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // Both places of %1 are filled by one argument, so 16 gives 16x16.
    expected << installed_.Data(u"icons/hicolor/%1x%1/apps/tekvino.png"_s.arg(size));
  }
  for (const QString& cue :
       {u"alert0"_s, u"alert1"_s, u"alert2"_s, u"alert3"_s, u"alert4"_s, u"clicker"_s}) {
    expected << installed_.Data(u"tekvino/"_s + cue + u".mp3"_s);
  }
  // The names come from the source tree, so a newly added image is expected without a change here.
  const QStringList images = QDir(QStringLiteral(TEKVINO_SOURCE_DIR "/assets/Images"))
                                 .entryList({u"*.png"_s}, QDir::Files);
  // A wrong folder would give an empty list, and the checks below would then pass without looking
  // at any image.
  ASSERT_GT(images.size(), 30);
  for (const QString& image : images) expected << installed_.Data(u"tekvino/Images/"_s + image);

  for (const QString& file : expected) {
    EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
  }
  for (const QString& program : {u"tekvino"_s, u"tekvino-cli"_s}) {
    EXPECT_TRUE(QFileInfo(installed_.Bin(program)).isExecutable());
  }
  // The whole listing is compared, in QDir's order by name, so any additional entry in the folder
  // fails the test.
  EXPECT_EQ(QDir(installed_.Bin(u""_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({u"tekvino"_s, u"tekvino-cli"_s}))
      << "the executables' folder holds no Images/ and no config.ini";
}

TEST_F(InstallTest, MenuEntryAndAppStreamDataPassTheirValidators) {
  const QString desktopValidator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
  const QString appstream = QStandardPaths::findExecutable(u"appstreamcli"_s);
  if (desktopValidator.isEmpty() || appstream.isEmpty()) {
    GTEST_SKIP() << "desktop-file-validate or appstreamcli is not installed";
  }
  const Finished desktop =
      RunToEnd(desktopValidator, {installed_.Data(u"applications/tekvino.desktop"_s)});
  EXPECT_EQ(desktop.exitCode, 0);
  // The validator can print warnings and hints and still exit with 0, so the output has to be
  // empty as well.
  EXPECT_EQ(desktop.out + desktop.err, QByteArray()) << "no error, no warning, no hint";

  // Without --no-net the result would depend on whether the addresses in the metadata can be
  // reached.
  const Finished metainfo =
      RunToEnd(appstream, {u"validate"_s, u"--no-net"_s,
                           installed_.Data(u"metainfo/org.tekvino.Tekvino.metainfo.xml"_s)});
  EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString();
}

TEST_F(InstallTest, ManPagesReadAsManuals) {
  const QString man = QStandardPaths::findExecutable(u"man"_s);
  if (man.isEmpty()) GTEST_SKIP() << "man is not installed";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A fixed width keeps the NAME line from being wrapped differently on another terminal.
  environment.insert(u"MANWIDTH"_s, u"80"_s);
  for (const auto& [page, name] : {std::pair{u"tekvino.1.gz"_s, "tekvino - news ticker"},
                                   std::pair{u"tekvino-cli.1.gz"_s, "tekvino-cli - Tekvino's"}}) {
    // With -l man reads the given file and does not search its own path, where another installed
    // version could be found.
    const Finished shown =
        RunToEnd(man, {u"--warnings"_s, u"-l"_s, installed_.Man(u"man1/"_s + page)}, environment);
    EXPECT_EQ(shown.exitCode, 0) << page.toStdString();
    EXPECT_TRUE(shown.out.contains(name)) << shown.out.toStdString();
    EXPECT_EQ(shown.err, QByteArray()) << "groff has nothing to warn about";
  }
}

// What bash offers after the words typed so far, the last one being completed.
QByteArray Completions(const QString& script, const QString& words) {
  // Bash takes the first argument after the command as $0, here the script. The words are set as
  // bash would set them for completion: "tekvino-cli cl" makes two words, so COMP_CWORD is 1 and
  // "cl" is completed. With nothing to offer, printf still prints one empty line.
  const QString command =
      u"source \"$0\"; COMP_WORDS=(%1); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _tekvino_cli; "
      "printf '%s\\n' \"${COMPREPLY[@]}\""_s.arg(words);
  return RunToEnd(u"bash"_s, {u"-c"_s, command, script}).out;
}

TEST_F(InstallTest, BashCompletesTheCliCommandsAndOptions) {
  const QString script = installed_.Data(u"bash-completion/completions/tekvino-cli"_s);
  EXPECT_EQ(Completions(script, u"tekvino-cli cl"_s), "classify\n");
  EXPECT_EQ(Completions(script, u"tekvino-cli d"_s), "date\ndate-format\n");
  EXPECT_EQ(Completions(script, u"tekvino-cli cycle --"_s), "--config\n--now\n--width\n");
  EXPECT_EQ(Completions(script, u"tekvino-cli ch"_s), "check\n");
  EXPECT_EQ(Completions(script, u"tekvino-cli check --"_s), "--config\n");
  // After a bare -- all that follows is a title, so the expected result is the lone newline of an
  // empty offer.
  EXPECT_EQ(Completions(script, u"tekvino-cli classify -- --"_s), "\n") << "titles from here";
  EXPECT_EQ(Completions(script, u"tekvino-cli feeds e"_s), "export\n");
  EXPECT_EQ(Completions(script, u"tekvino-cli feeds import --"_s), "--config\n--\n");
}

TEST_F(InstallTest, CliReadsConfigIniFromTheConfigHome) {
  QTemporaryDir configHome;
  ASSERT_TRUE(QDir().mkpath(configHome.filePath(u"tekvino"_s)));
  QFile config(configHome.filePath(u"tekvino/config.ini"_s));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("[alert3]\n0=pożar\n");
  // Closing writes out the buffered text before the other process reads the file.
  config.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // This puts the test's folder in place of the user's own, whose config.ini would otherwise
  // decide the result.
  environment.insert(u"XDG_CONFIG_HOME"_s, configHome.path());

  const Finished classified =
      RunToEnd(installed_.Bin(u"tekvino-cli"_s), {u"classify"_s, u"Wielki pożar"_s}, environment);
  EXPECT_EQ(classified.exitCode, 0) << classified.err.toStdString();
  // The keyword stands under alert3, so the title containing it is given level 3, then a tab and
  // the title itself.
  EXPECT_EQ(classified.out, "3\tWielki pożar\n");
}

}  // namespace
}  // namespace tekvino
