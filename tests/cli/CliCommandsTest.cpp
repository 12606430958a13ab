// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/cli/CliRun.h"

namespace tekvino {
namespace {

// Runs tekvino-cli with given arguments and compares its exit code, stdout and stderr with what is
// expected. Commands that need no configuration are rows of one table, run by a single
// parameterised test. The tests on CliConfigTest first write a config.ini into a temporary folder
// and then pass its path with --config. The exit codes asserted throughout are 0 for an answer, 1
// for a wrong command line, 2 for a file or pattern that cannot be used and 3 for a date that is
// not recognised.
struct CommandCase {
  const char* name;
  QStringList arguments;
  int exitCode;
  Lines out;
  Lines err;  // empty: nothing checked but that stdout is exact
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandCase; a failing row is then shown by its name.
void PrintTo(const CommandCase& test, std::ostream* out) { *out << test.name; }

// Two kinds of bad date differ: one in a known form but with an impossible day prints 1899-12-30
// 00:00 and exits 0, while text in no known form exits 3 and is repeated on stderr as written. A
// time without a date falls on 0001-01-01, so 10:30 with --one-hour gives 11:30 of that day. Ages
// are in minutes: 90 is 1,5 hours and 216000 / 1440 is 150 days. 2147483648 is one more than a
// signed 32-bit number holds, hence a usage error.
const CommandCase kCommandCases[] = {
    {"DateRfc822", {"date", "10 Jun 2003 04:00"}, 0, {"2003-06-10 04:00"}, {}},
    {"DateOneHourCarriesIntoTheNextDay",
     {"date", "--one-hour", "15 Mar 2011 23:30"},
     0,
     {"2011-03-16 00:30"},
     {}},
    {"DateIsoWithTheCyclesTReplacement", {"date", "2011-03-05T10:20"}, 0, {"2011-03-05 10:20"}, {}},
    {"DateOneDigitDay", {"date", "1 Mar 2011 10:00"}, 0, {"2011-03-01 10:00"}, {}},
    {"DateImpossibleDayGivesTheInvalidDate",
     {"date", "31.02.2011 10:00"},
     0,
     {"1899-12-30 00:00"},
     {}},
    {"DateUnrecognised", {"date", "Mar 15 2011"}, 3, {}, {"error: Mar 15 2011"}},
    {"DateUnrecognisedIsToldAsWritten", {"date", "Today 10:00"}, 3, {}, {"error: Today 10:00"}},
    {"DateWithoutText", {"date"}, 1, {}, {}},
    {"DateFormat",
     {"date-format", "DD-MM-YYYY HH:NN", "15-03-2011 10:00"},
     0,
     {"2011-03-15 10:00"},
     {}},
    {"DateFormatPolishMonth",
     {"date-format", "DD MMMM YYYY", "15 marca 2011"},
     0,
     {"2011-03-15 00:00"},
     {}},
    {"DateFormatOneHour",
     {"date-format", "HH:NN", "10:30", "--one-hour"},
     0,
     {"0001-01-01 11:30"},
     {}},
    {"DateFormatInvalid", {"date-format", "DD-MM-YYYY", "32.01.2011"}, 0, {"1899-12-30 00:00"}, {}},
    {"AgeKeepsItsBlanks", {"age", "90"}, 0, {"   (1,5 godz. temu)"}, {}},
    {"AgeNegative", {"age", "-5"}, 0, {"   (minutę temu)"}, {}},
    {"AgeOfMonths", {"age", "216000"}, 0, {"   (150 dni temu)"}, {}},
    {"AgeNotANumber", {"age", "ten"}, 1, {}, {}},
    {"AgeBeyondThirtyTwoBits", {"age", "2147483648"}, 1, {}, {}},
    {"LabelOfThreeLabels", {"label", "http://www.wiadomosci.example.pl/rss"}, 0, {"example: "}, {}},
    {"LabelOfHttps", {"label", "https://news.example.org/feed"}, 0, {"example: "}, {}},
    {"LabelWithoutDot", {"label", "http://localhost:8080/rss"}, 0, {"localhost:8080: "}, {}},
    {"LabelOfNothing", {"label", ""}, 0, {": "}, {}},
    {"FeedsWithoutWhatToDo", {"feeds"}, 1, {}, {}},
    {"FeedsImportWithoutFile", {"feeds", "import"}, 1, {}, {}},
    {"FeedsExportTakesNoFile", {"feeds", "export", "lista.opml"}, 1, {}, {}},
    {"UnknownCommand", {"weather"}, 1, {}, {}},
    {"NoCommand", {}, 1, {}, {}},
    {"UnknownOption", {"date", "--two-hours", "10 Jun 2003 04:00"}, 1, {}, {}},
};

class CliCommandsTest : public testing::TestWithParam<CommandCase> {};

// Stdout is compared for every row, so a row that expects an error also demands that nothing was
// printed there.
TEST_P(CliCommandsTest, AnswersItsContract) {
  const CommandCase& test = GetParam();
  const ProcessResult result = RunCli(test.arguments);
  EXPECT_EQ(result.exitCode, test.exitCode);
  EXPECT_EQ(result.out, test.out);
  if (!test.err.empty()) {
    EXPECT_EQ(result.err, test.err);
  }
  // Usage errors leave err empty in the table: their wording is free, but silence is a failure.
  if (test.exitCode == 1) {
    EXPECT_FALSE(result.err.empty()) << "a usage error explains itself";
  }
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cli, CliCommandsTest, testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives each test a temporary folder of its own, removed with the fixture, so no test sees
// another's configuration.
class CliConfigTest : public testing::Test {
 protected:
  // Returns the path to pass with --config. The file is flushed and closed when QFile goes out of
  // scope, before the caller can start the program. The name is fixed and opening truncates, so a
  // second call in one test replaces the first configuration. The check is EXPECT_TRUE because
  // ASSERT_TRUE cannot be used in a function that returns a value.
  QString WriteConfig(const QByteArray& text) {
    const QString path = folder_.filePath("config.ini");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  QTemporaryDir folder_;
};

// Letter case is ignored for plain letters but not for Polish ones: "POZAR" matches pozar, level
// 3, while "POŻAR" does not match pożar and stays at 0. When several levels match, the highest
// wins, so "Wybory i pozar" is 3 and not 1. An exception beats any level, which takes "Pozar:
// ćwiczenia straży" down to 0.
TEST_F(CliConfigTest, GivesEachTitleItsLevel) {
  const QString config = WriteConfig(
      "[config]\nPokazPomijane=1\n[wyjatki]\n0=ćwiczenia\n[alert1]\n0=wybory\n"
      "[alert3]\n0=pozar\n[alert4]\n0=pożar\n");
  const Lines titles = {"Pożar w centrum", "POZAR w centrum",         "POŻAR w centrum",
                        "Wybory i pozar",  "Pozar: ćwiczenia straży", "Nic ważnego"};
  QStringList arguments = {"classify", "--config", config};
  for (const std::string& title : titles) arguments << QString::fromStdString(title);

  // Without --show-excluded an excluded title is informational, whatever config.ini says.
  EXPECT_EQ(RunCli(arguments).out,
            (Lines{"4\tPożar w centrum", "3\tPOZAR w centrum", "0\tPOŻAR w centrum",
                   "3\tWybory i pozar", "0\tPozar: ćwiczenia straży", "0\tNic ważnego"}));
  // Goes right after the command word, ahead of the titles. The same titles are classified again,
  // and the fifth, at index 4, now shows 9, the mark of an excluded title.
  arguments.insert(1, "--show-excluded");
  EXPECT_EQ(RunCli(arguments).out[4], "9\tPozar: ćwiczenia straży");
}

// The message names the section, the key and the offset. "(unclosed" has 9 characters, so offset 9
// is its end, where the parenthesis is missed.
TEST_F(CliConfigTest, ReportsAPatternThatCannotBeUsed) {
  const QString config = WriteConfig("[alert2]\n0=(unclosed\n");
  const ProcessResult result = RunCli({"classify", "--config", config, "Cokolwiek o czymkolwiek"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err,
            Lines{"Pattern \"(unclosed\" at [alert2] 0, offset 9: missing closing parenthesis"});
}

// Giving up on one pattern must not stop the others: the first title still gets level 2 from
// pożar, and the second, which pożar does not match either, gets 0. "Ala ma kota" ends in "a", so
// the runaway pattern itself matches it. Two titles hit the limit, yet stderr names the pattern
// once.
TEST_F(CliConfigTest, TellsARunawayPatternOnceAndTriesItOnEveryTitle) {
  const QString config = WriteConfig("[alert2]\n0=(a+)+$\n1=pożar\n");
  // Sixty letters followed by another character make the nested repeats try about 2^59 ways to
  // split the run before failing, far beyond the match limit. A short run would simply fail to
  // match and report nothing.
  const std::string run(60, 'a');
  const ProcessResult result =
      RunCli({"classify", "--config", config, QString::fromStdString(run + "! Pożar w porcie"),
              QString::fromStdString(run + "? Nic ważnego"), "Ala ma kota"});
  EXPECT_EQ(result.exitCode, 0);
  // It does not match the titles it gave up on, and still matches one it can finish.
  EXPECT_EQ(result.out, (Lines{"2\t" + run + "! Pożar w porcie", "0\t" + run + "? Nic ważnego",
                               "2\tAla ma kota"}));
  EXPECT_EQ(result.err, (Lines{"Some titles were too hard for these patterns; they count as "
                               "not matching those titles:",
                               "Pattern \"(a+)+$\" at [alert2] 0 (match limit exceeded)"}));
}

// Twelve copies of the runaway pattern under keys 0 to 11 all give up on the single title.
TEST_F(CliConfigTest, NamesTenRunawayPatternsAndCountsTheOthersInEnglish) {
  QByteArray patterns = "[alert2]\n";
  for (int key = 0; key < 12; ++key) patterns += QByteArray::number(key) + "=(a+)+$\n";
  const ProcessResult result = RunCli({"classify", "--config", WriteConfig(patterns),
                                       QString::fromStdString(std::string(60, 'a') + "!")});
  EXPECT_EQ(result.exitCode, 0);
  // A heading, ten patterns and the count of the rest make 12 lines. Key 9 is the tenth pattern,
  // at index 10, and keys 10 and 11 are the "2 more". The assertion also keeps the indexing below
  // within bounds.
  ASSERT_EQ(result.err.size(), 12U);
  EXPECT_EQ(result.err[10], "Pattern \"(a+)+$\" at [alert2] 9 (match limit exceeded)");
  EXPECT_EQ(result.err[11], "… and 2 more");
}

// An editor put the mark before text it kept in Windows-1250.
TEST_F(CliConfigTest, ByteOrderMarkBeforeWindows1250IsDropped) {
  // The byte BF is ż in Windows-1250 and, standing alone after "po", is not valid UTF-8. The
  // literal is split there because a hexadecimal escape would swallow the "a" that follows as
  // another digit.
  const QString config = WriteConfig(
      "\xEF\xBB\xBF[alert1]\n0=po\xBF"
      "ar\n");
  const ProcessResult result = RunCli({"classify", "--config", config, "Pożar w porcie"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, Lines{"1\tPożar w porcie"});
}

// The reason in parentheses is the system's own, and nothing may reach stdout.
TEST_F(CliConfigTest, MissingConfigurationIsReported) {
  const QString missing = folder_.filePath("missing.ini");
  const ProcessResult result = RunCli({"classify", "--config", missing, "Tytuł"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(result.out.empty());
  EXPECT_EQ(result.err, Lines{"tekvino-cli: cannot read the configuration " +
                              missing.toStdString() + " (No such file or directory)"});
}

TEST_F(CliConfigTest, ConfigurationThatIsAFolderIsReported) {
  // A folder takes the name where the file is expected. It exists, so the reason has to differ
  // from that of a missing file.
  ASSERT_TRUE(QDir(folder_.path()).mkdir("config.ini"));
  const QString config = folder_.filePath("config.ini");
  // Both commands that take a configuration here must refuse it in the same words.
  for (const QStringList& arguments :
       {QStringList{"classify", "--config", config, "Tytuł"}, {"cycle", "--config", config}}) {
    const ProcessResult result = RunCli(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments[0].toStdString();
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err, Lines{"tekvino-cli: cannot read the configuration " +
                                config.toStdString() + " (Is a directory)"});
  }
}

// The macro must be a string literal, as it is joined to the rest of the path at compile time.
const QString kNestedCategories = QStringLiteral(TEKVINO_TEST_DATA "/opml/nested_categories.opml");

TEST_F(CliConfigTest, FeedsExportPrintsTheListAsOpml) {
  const QString config = WriteConfig(
      "[adres]\n0=31http://www.wiadomosci.example.pl/rss?a=1&b=2\n3=https://blog.example.org/\n");
  const ProcessResult result = RunCli({"feeds", "export", "--config", config});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, (Lines{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                               "<opml version=\"2.0\" xmlns:tekvino=\"urn:x-tekvino:opml\">",
                               "  <head>", "    <title>Tekvino</title>", "  </head>", "  <body>",
                               "    <outline type=\"rss\" text=\"example\" title=\"example\" "
                               "xmlUrl=\"http://www.wiadomosci.example.pl/rss?a=1&amp;b=2\" "
                               "tekvino:unwantedLevels=\"13\"/>",
                               "    <outline type=\"rss\" text=\"example\" title=\"example\" "
                               "xmlUrl=\"https://blog.example.org/\"/>",
                               "  </body>", "</opml>"}));
}

// An address is a duplicate even if it differs by a final slash, as the kawiarnia feed does, or by
// the case of its host, as Blog.Example.PL does from the feed added two lines earlier. Skipped
// feeds are named with a reason and do not change the exit code.
TEST_F(CliConfigTest, FeedsImportAddsWhatTheListLacksAndNamesEveryFeed) {
  const QString config = WriteConfig(
      "[config]\nCzas=10\n; moje kanały\n[adres]\n2=http://kawiarnia.example.pl/rss.xml/\n");
  const ProcessResult result = RunCli({"feeds", "import", kNestedCategories, "--config", config});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(
      result.out,
      (Lines{"added: https://wiadomosci.example.pl/rss?kat=1&lim=20",
             "added: https://blog.example.pl/feed.atom", "added: http://tylko-tytul.example.pl/rss",
             "skipped: http://kawiarnia.example.pl/rss.xml (already in the list)",
             "skipped: https://Blog.Example.PL/feed.atom (already in the list)",
             "skipped: feed://podcast.example.pl/rss (not an http or https address)"}));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The feeds are renumbered from 0: the one under key 2 moves to 0 and the three added follow in
  // the order of the import. The [config] section and its comment line stay as they were.
  EXPECT_EQ(QString::fromUtf8(file.readAll()),
            QString::fromUtf8("[config]\nCzas=10\n; moje kanały\n[adres]\n"
                              "0=http://kawiarnia.example.pl/rss.xml/\n"
                              "1=https://wiadomosci.example.pl/rss?kat=1&lim=20\n"
                              "2=https://blog.example.pl/feed.atom\n"
                              "3=http://tylko-tytul.example.pl/rss\n"));
}

// Compares two exports and not the two configurations, so the unwanted levels "4" and "0123" have
// to survive the way out and back in.
TEST_F(CliConfigTest, FeedsExportedAndImportedIntoAnotherListComeBackTheSame) {
  const QString config = WriteConfig(
      "[adres]\n0=4http://a.example.pl/rss\n1=http://b.example.pl/rss\n2=0123https://c.example.pl/"
      "\n");
  const ProcessResult exported = RunCli({"feeds", "export", "--config", config});
  const QString opml = folder_.filePath("lista.opml");
  QFile file(opml);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The output was split into lines, so the line ends are put back to rebuild the document.
  for (const std::string& line : exported.out) file.write(QByteArray::fromStdString(line + "\n"));
  file.close();
  // The import starts from an empty configuration, so whatever the second export prints came from
  // the OPML file.
  const QString other = folder_.filePath("other.ini");
  QFile empty(other);
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();

  EXPECT_EQ(RunCli({"feeds", "import", "--config", other, "--", opml}).exitCode, 0);
  EXPECT_EQ(RunCli({"feeds", "export", "--config", other}).out, exported.out);
}

TEST_F(CliConfigTest, FeedsImportOfAFileThatIsNoFeedListChangesNothing) {
  const QByteArray written = "[adres]\n0=http://a.example.pl/rss\n";
  const QString config = WriteConfig(written);
  const QString opml = folder_.filePath("bomba.opml");
  QFile file(opml);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The entities nest: &b; would expand to three times "aa". Declaring them is enough for the
  // whole file to be refused, including its otherwise ordinary feed.
  file.write(
      "<!DOCTYPE opml [<!ENTITY a \"aa\"><!ENTITY b \"&a;&a;&a;\">]>"
      "<opml><body><outline text=\"&b;\" xmlUrl=\"http://b.example.pl/rss\"/></body></opml>");
  file.close();

  const ProcessResult result = RunCli({"feeds", "import", opml, "--config", config});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(result.out.empty());
  EXPECT_EQ(result.err, Lines{"tekvino-cli: cannot import " + opml.toStdString() +
                              " (it declares entities, which are never expanded)"});
  // The second way to fail, with a file that does not exist, runs on the same configuration.
  const QString missing = folder_.filePath("brak.opml");
  const ProcessResult unread = RunCli({"feeds", "import", missing, "--config", config});
  EXPECT_EQ(unread.exitCode, 2);
  EXPECT_EQ(unread.err, Lines{"tekvino-cli: cannot read " + missing.toStdString() +
                              " (No such file or directory)"});
  // Checked after both failed imports, byte for byte.
  QFile after(config);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), written);
}

// PolskieLitery=1 extends the ignoring of case to Polish letters, so the title that gets 0 in
// GivesEachTitleItsLevel gets 4 here.
TEST_F(CliConfigTest, FoldsPolishLettersWhenTheConfigurationAsks) {
  const QString config = WriteConfig("[config]\nPolskieLitery=1\n[alert4]\n0=pożar\n");
  EXPECT_EQ(RunCli({"classify", "--config", config, "POŻAR w centrum"}).out,
            Lines{"4\tPOŻAR w centrum"});
}

using CliCheckTest = CliConfigTest;

// Problems are the answer of this command and go to stdout; stderr stays empty. A pattern that
// cannot be used gives exit code 2, while a value replaced by a default or an address left out is
// named and still gives 0.
TEST_F(CliCheckTest, NamesEveryProblemAndExitsTwoWhenSomethingWouldFail) {
  struct Row {
    const char* name;
    QByteArray file;
    int exitCode;
    Lines out;
  };
  // Offsets count characters, not bytes: "(pożar" has 6 characters but takes 7 bytes in UTF-8. A
  // lone quotation mark is a valid pattern, so the first row has nothing to report. 256 is just
  // past the top of the range for Starsze.
  const Row rows[] = {
      {"good patterns",
       "[config]\nCzas=2\n[adres]\n0=http://example.pl/rss\n[alert4]\n0=pożar\n1=[żŻ]uk\n"
       "[wyjatki]\n0=\"\n",
       0,
       {}},
      {"a broken pattern",
       "[alert4]\n0=pożar\n1=(pożar\n",
       2,
       {"[alert4] 1: \"(pożar\": missing closing parenthesis at offset 6"}},
      {"an empty pattern", "[wyjatki]\n3=\n", 2, {"[wyjatki] 3: empty pattern"}},
      {"values the program replaces and goes on",
       "[config]\nStarsze=256\n[adres]\n0=http://x\n",
       0,
       {"[config] Starsze: \"256\" is outside 0 to 255; 0 is used instead",
        "[adres] 0: \"http://x\" is too short to be a feed address; it is not read"}},
  };
  // The rows share one test, so each check adds the row's name to its failure message.
  for (const Row& row : rows) {
    const ProcessResult result = RunCli({"check", "--config", WriteConfig(row.file)});
    EXPECT_EQ(result.exitCode, row.exitCode) << row.name;
    EXPECT_EQ(result.out, row.out) << row.name;
    EXPECT_TRUE(result.err.empty()) << row.name;
  }
  // A configuration that cannot be read ends like a broken pattern, with 2; a stray word is a
  // usage error, 1.
  EXPECT_EQ(RunCli({"check", "--config", folder_.filePath("missing.ini")}).exitCode, 2);
  EXPECT_EQ(RunCli({"check", "extra"}).exitCode, 1);
}

}  // namespace
}  // namespace tekvino
