// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/cli/CliRun.h"
#include "tests/support/FixtureFeeds.h"
#include "tests/support/LoopbackFeeds.h"

namespace tekvino {
namespace {

// Runs "tekvino-cli cycle" against feeds served on the local machine and compares the alerts it
// prints, one line each with level, time, title with age, and link between tabs. CliCase rows hold
// the routes, the configuration and the expected output; CliCycleTest serves the routes, fills the
// server's addresses into the configuration, runs the program with a fixed clock and compares.
// Three more tests on that fixture cover summer time, endless headers and control characters.
// CliUsageTest needs no server, since it expects each of its command lines to be refused.
const char* const kArrivalOrder = "[config]\nNajpierwWazne=0\nNajpierwNowe=0\n";
// Starts with a section header, so it has to be appended after a complete line, once the [config]
// and [adres] entries are written. The patterns match parts of words: powodz finds "powodziowy". A
// title with both strajk and odwołany is excluded, whatever its level would be.
const char* const kLevelPatterns =
    "[wyjatki]\n0=odwołany\n[alert1]\n0=wybory\n[alert2]\n0=strajk\n"
    "[alert3]\n0=powodz\n[alert4]\n0=pożar\n";

const Lines kUtf8Lines = {
    "0\t01.03 11:30\t0: Zażółć gęślą jaźń w Łodzi   (30 minut temu)\thttp://example.pl/utf8/1",
    "0\t01.03 11:00\t0: ŹRÓDŁA: Ślązacy świętują, Żółkiewski też   (godzinę temu)\t"
    "http://example.pl/utf8/2",
};
// Tags inside the title are kept as text, and "&" appears decoded in the title and in the link. An
// item 70 minutes old still counts as an hour old.
const Lines kCdataLines = {
    "0\t01.03 11:10\t0: Minister: \"Nie podniesiemy podatków\"   (50 minut temu)\t"
    "http://example.pl/cdata/1",
    "0\t01.03 10:50\t0: Dane & liczby: <b>wzrost</b> o 5%   (godzinę temu)\t"
    "http://example.pl/cdata/2?a=1&b=2",
};

// Shared by the cases that put another feed beside this one, to show that a mixed or broken
// neighbour does not change its lines. The second item is 115 minutes old and is told as 2 hours.
const Lines kRdfLines = {
    "0\t01.03 11:45\t0: Most na Odrze otwarty po remoncie   (15 minut temu)\t"
    "https://wiadomosci.example.pl/art/101?zrodlo=rss&kanal=1",
    "0\t01.03 10:05\t0: Radni: \"Budżet & inwestycje\" przyjęte   (2 godz. temu)\t"
    "https://wiadomosci.example.pl/art/102",
};

// Three titles on which "(a+)+$" gives up, and one that it matches after giving up on the one
// before.
const std::string kRun(60, 'a');
// The first title has level 2 although the runaway pattern gave up on it, because pożar is matched
// on its own. The third gets 2 from the runaway pattern itself, as it ends in "a". The other two
// match neither pattern and stay at 0.
const Lines kRunawayLines = {
    "2\t01.03 11:50\t0: " + kRun +
        "! Pożar magazynu   (10 minut temu)\thttp://example.pl/runaway/1",
    "0\t01.03 11:40\t0: " + kRun +
        "? Zwykła wiadomość   (20 minut temu)\thttp://example.pl/runaway/2",
    "2\t01.03 11:30\t0: Wiadomość z Krakowa   (30 minut temu)\thttp://example.pl/runaway/3",
    "0\t01.03 11:20\t0: " + kRun +
        "; Kolejna zwykła wiadomość   (40 minut temu)\t"
        "http://example.pl/runaway/4",
};

// Takes the first list by value, so the result grows in a copy and the shared constants stay as
// they are.
Lines Joined(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// One run of `tekvino-cli cycle --config FILE --now "2024-03-01 12:00"` and what it printed.
// Placeholders ({http}, {closed}) are expanded in the configuration and in stderr.
struct CliCase {
  // Also the name of the generated test, so it must be unique and use letters, digits and
  // underscores.
  const char* name;
  // Paths the server answers, served before the program starts. Redirects may name {http} too: a
  // chain of two is followed to its feed, a chain of three fails and is reported under the address
  // from the configuration.
  std::vector<Route> routes;
  // Digits before an address name the levels that feed may not show: with "31{http}/levels" the
  // titles of levels 3 and 1 are missing from the output, while 0, 2, 4 and the excluded 9 remain.
  std::string config;
  // Added after the fixed --now, so a case can give another one and the later wins.
  // FeedsOfEveryShape moves the clock to 2 March this way, which makes items of 1 March at 11:00
  // "wczoraj". The two --width cases show the same title cut at 1280 and whole at 1920.
  QStringList arguments;
  // Compared line by line in order. Cases that begin with kArrivalOrder expect feeds in the order
  // of their keys and items as the document has them; ImportanceFirstByDefault leaves those
  // settings out and expects levels 4, 3, 2, 1, 0.
  Lines out;
  // The whole of stderr in order, so an empty list demands silence. Failed feeds are listed in the
  // order of their keys.
  Lines err;
  // A feed that fails still leaves 0, as the others are printed; a pattern that does not compile
  // ends the run with 2 and no alerts.
  int exitCode;
};

// Lets GoogleTest show a failing case by its name instead of its raw bytes.
void PrintTo(const CliCase& test, std::ostream* out) { *out << test.name; }

// The rows copy the line lists defined above, and constants like these are initialised in the
// order they stand in the file, so the lists must stay ahead of this table. Ages follow from the
// clock at 12:00: an item from 00:01 is 11 hours 59 minutes old and told as 11 hours, one from
// 00:00 as 12. The year 2024 has a 29 February, so noon on 28 February is exactly two days back.
// Line breaks and tabs inside a feed's title or link come out as blanks, which keeps one alert to
// one line with four fields.
const CliCase kCliCases[] = {
    {"Utf8Feed",
     {{"/feed", FeedResponse("utf8.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/feed\n",
     {},
     kUtf8Lines,
     {},
     0},
    {"Rss2Rss1AndAtomFeedsMixed",
     {{"/rss2", FeedResponse("utf8.xml")},
      {"/blog", FeedResponse("atom_blog.xml", "application/atom+xml")},
      {"/rdf", FeedResponse("rdf_news.xml", "application/rdf+xml")},
      {"/releases", FeedResponse("atom_releases.xml", "application/atom+xml")}},
     std::string(kArrivalOrder) +
         "[adres]\n0={http}/rss2\n1={http}/blog\n2={http}/rdf\n3={http}/releases\n",
     {},
     Joined(kUtf8Lines,
            {"0\t01.03 11:40\t0: Kompilator & ja: wrażenia po tygodniu   (20 minut temu)\t"
             "https://blog.example.pl/2024/03/kompilator?a=1&b=2",
             "0\t01.03 09:15\t0: Żółta kartka dla \"starego\" kodu   (2 godz. temu)\t"
             "https://blog.example.pl/2024/02/zolta-kartka",
             "0\t01.03 06:05\t0: Gęś w rosole & inne przepisy   (5 godz. temu)\t"
             "https://blog.example.pl/media/ges.mp3",
             kRdfLines[0], kRdfLines[1],
             "0\t01.03 11:20\t0: v2.1.0: faster <entry> reading   (40 minut temu)\t"
             "https://code.example.com/tekst/parser/releases/tag/v2.1.0"}),
     {},
     0},
    {"MalformedAtomFeedReadAsFarAsItGoes",
     {{"/broken", FeedResponse("malformed_atom.xml", "application/atom+xml")},
      {"/rdf", FeedResponse("rdf_news.xml", "application/rdf+xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/broken\n1={http}/rdf\n",
     {},
     Joined({"0\t01.03 11:00\t0: Pierwszy wpis przed usterką   (godzinę temu)\t"
             "https://broken.example.pl/1"},
            kRdfLines),
     {},
     0},
    {"DocumentBrokenBeforeItsFirstItemFailsWithItsReason",
     {{"/broken", TestResponse::Ok("<feed xmlns=\"http://www.w3.org/2005/Atom\">\n"
                                   "<title>Kanał</tytul><entry>",
                                   "application/atom+xml")},
      {"/rdf", FeedResponse("rdf_news.xml", "application/rdf+xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/broken\n1={http}/rdf\n",
     {},
     kRdfLines,
     {"failed: {http}/broken (not well-formed XML at line 2, column 13: </tytul> closes no "
      "open element)"},
     0},
    // Each item from its own element whatever the order of its fields; no title, no alert; an
    // undated item is news now; references decoded; dc:date; RSS 1.0 by namespace; Atom 0.3;
    // documents broken or cut off read as far as they go.
    {"FeedsOfEveryShape",
     {{"/blog", FeedResponse("../feeds/blog_order.xml")},
      {"/micro", FeedResponse("../feeds/untitled_item.xml")},
      {"/refs", FeedResponse("../feeds/references.xml")},
      {"/dc", FeedResponse("../feeds/dc_date.xml")},
      {"/undated", FeedResponse("../feeds/undated_then_dated.xml")},
      {"/rss1", FeedResponse("../feeds/rss1_prefixed.xml", "application/rdf+xml")},
      {"/atom03", FeedResponse("../feeds/atom03.xml", "application/atom+xml")},
      {"/cut", FeedResponse("../feeds/cut_atom.xml", "application/atom+xml")},
      {"/broken", FeedResponse("../feeds/broken_rss.xml")}},
     std::string(kArrivalOrder) +
         "Starsze=99\n[adres]\n0={http}/blog\n1={http}/micro\n2={http}/refs\n3={http}/dc\n"
         "4={http}/undated\n5={http}/rss1\n6={http}/atom03\n7={http}/cut\n8={http}/broken\n",
     {"--now", "2024-03-02 12:00"},
     {"0\t02.03 10:15\t0: Pomidory wysiane pod osłoną   (2 godz. "
      "temu)\thttps://ogrod.example.pl/2024/03/pomidory/",
      "0\t01.03 18:40\t0: Kompost po zimie: co dalej   (17 godz. "
      "temu)\thttps://ogrod.example.pl/2024/03/kompost/",
      "0\t29.02 09:00\t0: Trzeci wpis w zwykłym porządku   "
      "(przedwczoraj)\thttps://ogrod.example.pl/2024/02/trzeci/",
      "0\t01.03 12:00\t0: Wpis z tytułem po wpisie bez tytułu   "
      "(wczoraj)\thttps://mikro.example.pl/@ktos/1002",
      "0\t01.03 11:00\t0: Prezydent „podpisał” ustawę o szkołach   "
      "(wczoraj)\thttp://www.example.pl/r/1?a=1&b=2&c=3",
      "0\t01.03 11:01\t0: Wyniki „na ósmą” – 5 < 7 > 3…   (wczoraj)\thttp://www.example.pl/r/2",
      "0\t01.03 11:02\t0: Znów €, ? i ? w tytule   (wczoraj)\thttp://www.example.pl/r/3",
      "0\t01.03 11:03\t0: Pierwsza Druga Trzecia [2J linia   (wczoraj)\thttp://www.example.pl/r/4",
      "0\t01.03 10:20\t0: Wiadomosc z data dc:date   (wczoraj)\thttp://www.example.pl/dc/1",
      "0\t01.03 11:10\t0: Wiadomosc z obiema datami   (wczoraj)\thttp://www.example.pl/dc/2",
      "0\t02.03 12:00\t0: Wiadomosc bez daty publikacji   (minutę temu)\thttp://www.example.pl/u/1",
      "0\t01.03 11:30\t0: Wiadomosc z data publikacji   (wczoraj)\thttp://www.example.pl/u/2",
      "0\t01.03 10:30\t0: Nowa kometa widoczna gołym okiem   "
      "(wczoraj)\thttps://nauka.example.pl/a/1",
      "0\t01.03 08:45\t0: Zorza polarna nad Pomorzem   (wczoraj)\thttps://nauka.example.pl/a/2",
      "0\t01.03 10:15\t0: Wpis w formacie Atom 0.3   "
      "(wczoraj)\thttps://dziennik.example.pl/2024/03/wpis",
      "0\t01.03 08:00\t0: Drugi wpis, tylko zmieniony   "
      "(wczoraj)\thttps://dziennik.example.pl/2024/02/drugi",
      "0\t01.03 11:00\t0: Pierwszy wpis przed urwaniem   (wczoraj)\thttps://urwany.example.pl/1",
      "0\t01.03 11:30\t0: Drugi wpis przed urwaniem   (wczoraj)\thttps://urwany.example.pl/2",
      "0\t01.03 11:00\t0: Ryby & frytki na obiad   (wczoraj)\thttp://www.example.pl/b/1?a=1&b=2",
      "0\t01.03 11:05\t0: Druga po brakujacym zamknieciu   (wczoraj)\thttp://www.example.pl/b/2"},
     {},
     0},
    {"Windows1250Feed",
     {{"/feed", FeedResponse("windows_1250.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/feed\n",
     {},
     {"0\t01.03 11:45\t0: Ćwiczenia straży pożarnej nad Wisłą   (15 minut temu)\t"
      "http://example.pl/cp1250/1",
      "0\t01.03 10:00\t0: Świętokrzyskie: źródło ŁĄCZNOŚCI naprawione   (2 godz. temu)\t"
      "http://example.pl/cp1250/2"},
     {},
     0},
    {"Iso88592Feed",
     {{"/feed", FeedResponse("iso_8859_2.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/feed\n",
     {},
     {"0\t01.03 11:40\t0: Ąś i Źź: śląskie źródła ĄŚŹ ąśź   (20 minut temu)\t"
      "http://example.pl/iso/1?tag=±",
      "0\t01.03 11:20\t0: Żółć, łęg, ćma i koń bez zmian: ŻÓŁĆ ŁĘG   (40 minut temu)\t"
      "http://example.pl/iso/2"},
     {},
     0},
    {"FailedFeedsReportedOthersPrinted",
     {{"/feed", FeedResponse("utf8.xml")},
      {"/missing", TestResponse::Status(404)},
      {"/cdata", FeedResponse("cdata.xml")}},
     std::string(kArrivalOrder) +
         "[adres]\n0={http}/feed\n1={http}/missing\n2={closed}/gone\n3={http}/cdata\n",
     {},
     Joined(kUtf8Lines, kCdataLines),
     {"failed: {http}/missing (HTTP status 404)", "failed: {closed}/gone (Connection refused)"},
     0},
    {"UnrecognisedDateTakesTheClocksTime",
     {{"/feed", FeedResponse("unrecognised_date.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/feed\n",
     {},
     {"0\t01.03 12:00\t0: Wiadomość z nieczytelną datą   (minutę temu)\t"
      "http://example.pl/odd/1",
      "0\t01.03 11:55\t0: Wiadomość z poprawną datą   (5 minut temu)\thttp://example.pl/odd/2"},
     {"error: kiedys: dawno temu"},
     0},
    {"LevelPrefixAndExcludedShown",
     {{"/levels", FeedResponse("levels.xml")}},
     std::string(kArrivalOrder) + "PokazPomijane=1\n[adres]\n0=31{http}/levels\n" + kLevelPatterns,
     {},
     {"0\t01.03 11:00\t0: Spokojny dzień w parlamencie   (godzinę temu)\t"
      "http://example.pl/levels/0",
      "2\t01.03 11:02\t0: STRAJK nauczycieli od poniedziałku   (58 minut temu)\t"
      "http://example.pl/levels/2",
      "4\t01.03 11:04\t0: Groźny pożar hali w Łodzi   (56 minut temu)\t"
      "http://example.pl/levels/4",
      "9\t01.03 11:05\t0: Strajk odwołany przez związki   (55 minut temu)\t"
      "http://example.pl/levels/excluded"},
     {},
     0},
    {"ImportanceFirstByDefault",
     {{"/levels", FeedResponse("levels.xml")}},
     std::string("[adres]\n0={http}/levels\n") + kLevelPatterns,
     {},
     {"4\t01.03 11:04\t0: Groźny pożar hali w Łodzi   (56 minut temu)\t"
      "http://example.pl/levels/4",
      "3\t01.03 11:03\t0: Alarm powodziowy na południu kraju   (57 minut temu)\t"
      "http://example.pl/levels/3",
      "2\t01.03 11:02\t0: STRAJK nauczycieli od poniedziałku   (58 minut temu)\t"
      "http://example.pl/levels/2",
      "1\t01.03 11:01\t0: Wybory samorządowe w kwietniu   (59 minut temu)\t"
      "http://example.pl/levels/1",
      "0\t01.03 11:05\t0: Strajk odwołany przez związki   (55 minut temu)\t"
      "http://example.pl/levels/excluded",
      "0\t01.03 11:00\t0: Spokojny dzień w parlamencie   (godzinę temu)\t"
      "http://example.pl/levels/0"},
     {},
     0},
    {"NewestFirstWithoutAgeLimit",
     {{"/ages", FeedResponse("ages.xml")}},
     "[config]\nNajpierwWazne=0\nNajpierwNowe=1\nStarsze=99\n[adres]\n0={http}/ages\n",
     {},
     {"0\t01.03 11:58\t0: Zwykła wiadomość sprzed dwóch minut   (2 minuty temu)\t"
      "http://example.pl/ages/b",
      "0\t01.03 11:50\t0: Groźny pożar hali sprzed dziesięciu minut   (10 minut temu)\t"
      "http://example.pl/ages/a",
      "0\t01.03 02:00\t0: Strajk kierowców sprzed dziesięciu godzin   (10 godz. temu)\t"
      "http://example.pl/ages/c",
      "0\t01.03 00:01\t0: Zwykła wiadomość sprzed 11 godzin i 59 minut   (11 godz. temu)\t"
      "http://example.pl/ages/d",
      "0\t01.03 00:00\t0: Wybory sprzed równo dwunastu godzin   (12 godz. temu)\t"
      "http://example.pl/ages/e",
      "0\t29.02 22:30\t0: Zwykła wiadomość z końca lutego   (13 godz. temu)\t"
      "http://example.pl/ages/g",
      "0\t28.02 12:00\t0: Zwykła wiadomość sprzed dwóch dni   (przedwczoraj)\t"
      "http://example.pl/ages/f"},
     {},
     0},
    {"ZonedDatesInLocalTime",
     {{"/zones", FeedResponse("zones.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/zones\n",
     {},
     {"0\t01.03 11:30\t0: Wiadomość z Londynu zimą   (30 minut temu)\thttp://example.pl/zones/gmt",
      "0\t01.03 00:01\t0: Wiadomość z Nowego Jorku sprzed 11 godzin i 59 minut   (11 godz. temu)\t"
      "http://example.pl/zones/est-young",
      "0\t01.03 04:00\t0: Wiadomość z Tokio z pozornej przyszłości   (8 godz. temu)\t"
      "http://example.pl/zones/tokyo"},
     {},
     0},
    {"FeedCannotForgeFieldsOrLines",
     {{"/forge", FeedResponse("forged_lines.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/forge\n",
     {},
     {"0\t01.03 11:30\t0: Zwykły tytuł http://example.pl/forged/1 4 01.03 11:59 0: Podrobiony "
      "alert   (30 minut temu)\thttp://example.pl/forge/1 4 01.03 11:58 0: Drugi podrobiony "
      "http://evil.example/"},
     {},
     0},
    {"NarrowBarShortensALongTitle",
     {{"/feed", FeedResponse("long_title.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/feed\n",
     {"--width", "1280"},
     {"0\t01.03 11:00\t0: Bardzo długi tytuł wiadomości, który na wąskim pasku nie zmieści się "
      "w całości i...   (godzinę temu)\thttp://example.pl/long/1"},
     {},
     0},
    {"WideBarKeepsALongTitle",
     {{"/feed", FeedResponse("long_title.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/feed\n",
     {"--width", "1920"},
     {"0\t01.03 11:00\t0: Bardzo długi tytuł wiadomości, który na wąskim pasku nie zmieści się "
      "w całości i zostanie skrócony   (godzinę temu)\thttp://example.pl/long/1"},
     {},
     0},
    {"TwoRedirectsFollowed",
     {{"/r1", TestResponse::Redirect("{http}/r2")},
      {"/r2", TestResponse::Redirect("{http}/feed")},
      {"/feed", FeedResponse("utf8.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/r1\n",
     {},
     kUtf8Lines,
     {},
     0},
    {"ThreeRedirectsFail",
     {{"/r1", TestResponse::Redirect("{http}/r2")},
      {"/r2", TestResponse::Redirect("{http}/r3")},
      {"/r3", TestResponse::Redirect("{http}/feed")},
      {"/feed", FeedResponse("utf8.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/r1\n",
     {},
     {},
     {"failed: {http}/r1 (Too many redirects)"},
     0},
    {"InvalidPatternEndsTheCycle",
     {{"/levels", FeedResponse("levels.xml")}},
     std::string(kArrivalOrder) + "[adres]\n0={http}/levels\n[alert1]\n0=(unclosed\n",
     {},
     {},
     {"Pattern \"(unclosed\" at [alert1] 0, offset 9: missing closing parenthesis"},
     2},
    {"RunawayPatternIsToldOnceAndTheCycleGoesOn",
     {{"/runaway", FeedResponse("runaway.xml")}, {"/feed", FeedResponse("utf8.xml")}},
     std::string(kArrivalOrder) +
         "[adres]\n0={http}/runaway\n1={http}/feed\n[alert2]\n0=pożar\n1=(a+)+$\n",
     {},
     Joined(kRunawayLines, kUtf8Lines),
     {"Some titles were too hard for these patterns; they count as not matching those titles:",
      "Pattern \"(a+)+$\" at [alert2] 1 (match limit exceeded)"},
     0},
};

// The fixture carries a parameter for the table, but tests declared with TEST_F use it as well;
// those have none and must not call GetParam. Server and folder are made anew for every test, so
// routes never carry over.
class CliCycleTest : public testing::TestWithParam<CliCase> {
 protected:
  // A fatal failure here keeps the test body from running, so a server that could not start is
  // reported as such and not as a wrong output.
  void SetUp() override {
    ASSERT_TRUE(feeds_.Listening());
    ASSERT_TRUE(folder_.isValid());
  }

  // Fills in {http} and {closed} before writing, because the addresses are known from the
  // fixture's server and not from the table. The text is UTF-8 on the way in and out. QFile
  // flushes and closes at the end of the scope, so the file is complete before the program starts.
  QString WriteConfig(const std::string& text) {
    const QString path = folder_.filePath(QStringLiteral("config.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(feeds_.Expand(QString::fromStdString(text)).toUtf8());
    return path;
  }

  LoopbackFeeds feeds_;
  QTemporaryDir folder_;
};

// Follows one row from its routes to the comparison of the three results: exit code, stdout and
// stderr.
TEST_P(CliCycleTest, PrintsTheQueuedAlerts) {
  const CliCase& test = GetParam();
  for (const Route& route : test.routes) feeds_.Serve(route);
  // The fixed clock makes the printed ages the same on every run.
  QStringList arguments = {"cycle", "--config", WriteConfig(test.config), "--now",
                           "2024-03-01 12:00"};
  arguments += test.arguments;

  const ProcessResult result = RunCli(arguments);

  // Expected errors name the feed's address, so the placeholders are filled in as they were in the
  // configuration. The expected stdout needs no such step, as it holds the links written in the
  // feeds themselves.
  Lines err;
  for (const std::string& line : test.err) {
    err.push_back(feeds_.Expand(QString::fromStdString(line)).toStdString());
  }
  EXPECT_EQ(result.exitCode, test.exitCode);
  EXPECT_EQ(result.out, test.out);
  EXPECT_EQ(result.err, err);
}

// GMT is two hours behind Polish summer time.
TEST_F(CliCycleTest, AGmtDateInSummerIsTwoHoursLater) {
  // An item from 09:30 GMT is printed as 11:30 and is 30 minutes old at noon. With the winter
  // offset of one hour it would come out as 10:30.
  feeds_.Serve({"/zones", FeedResponse("zones_summer.xml")});
  const ProcessResult result = RunCli(
      {"cycle", "--config", WriteConfig("[adres]\n0={http}/zones\n"), "--now", "2024-07-01 12:00"});
  EXPECT_EQ(result.out, (Lines{"0\t01.07 11:30\t0: Wiadomość z Londynu latem   (30 minut temu)\t"
                               "http://example.pl/zones/summer"}));
}

// The only test that waits for a real limit, the ten seconds a request's headers may take: a
// server sending endless headers costs its feed that, and a feed on the same host and one on
// another host (the same server by name) keep their alerts.
TEST_F(CliCycleTest, EndlessHeadersCostOneFeedTheHeadersLimitAndNoOtherFeedItsAlerts) {
  // This feed is listed first in the configuration, so its delay would reach the two after it if
  // feeds had to wait for one another's success.
  feeds_.Serve({"/endless", TestResponse::EndlessHeaders()});
  feeds_.Serve({"/feed", FeedResponse("utf8.xml")});
  feeds_.Serve({"/cdata", FeedResponse("cdata.xml")});
  // The same port under another name, so the program sees a second host while one server answers
  // for both.
  const QString elsewhere = feeds_.Expand("{http}").replace("127.0.0.1", "localhost");
  const QString config =
      WriteConfig(std::string(kArrivalOrder) + "[adres]\n0={http}/endless\n1={http}/feed\n2=" +
                  elsewhere.toStdString() + "/cdata\n");

  // RunCli gives up on a run longer than 30 s, the request limit.
  const ProcessResult result = RunCli({"cycle", "--config", config, "--now", "2024-03-01 12:00"});

  EXPECT_EQ(result.exitCode, 0);
  Lines elsewhereLines;
  // "localhost" has no dot to take a part from, so the label is the host with its port, as in
  // "localhost:8080: ".
  const std::string label = "\tlocalhost:" + std::to_string(QUrl(elsewhere).port()) + ": ";
  // Works on a copy of each line. The first "\t0: " is the label after the time: the level at the
  // start of the line has no tab before it. Its four characters give way to the new label, and the
  // rest of the line is what the feed prints under 127.0.0.1.
  for (std::string line : kCdataLines) {
    elsewhereLines.push_back(line.replace(line.find("\t0: "), 4, label));
  }
  // The alerts of both healthy feeds are complete and stand in the order of the configuration.
  EXPECT_EQ(result.out, Joined(kUtf8Lines, elsewhereLines));
  // One line and no more: a second entry would mean that the slow feed had cost another one its
  // request.
  EXPECT_EQ(
      result.err,
      Lines{feeds_.Expand("failed: {http}/endless (headers too long or too slow)").toStdString()});
}

// DEL and the C1 controls are blanks, a byte Windows-1250 has no character for a "?".
TEST_F(CliCycleTest, PrintsNoControlCharacters) {
  // The title holds DEL after "Alarm", U+0085 after "w" and U+0081 after "mieście". The first two
  // come out as a blank each, the last as "?". The literal is broken before "cie" because "c" is a
  // hexadecimal digit and would be read as part of the escape before it.
  feeds_.Serve(
      {"/controls", TestResponse::Ok("<rss><channel><item><title>Alarm\x7Fw\xC2\x85mie\xC5\x9B"
                                     "cie\xC2\x81 dzisiaj</title>"
                                     "<link>http://example.pl/controls/1</link>"
                                     "<pubDate>Fri, 01 Mar 2024 11:30:00 +0100</pubDate>"
                                     "</item></channel></rss>")});
  const ProcessResult result =
      RunCli({"cycle", "--config", WriteConfig("[adres]\n0={http}/controls\n"), "--now",
              "2024-03-01 12:00"});
  EXPECT_EQ(result.out, (Lines{"0\t01.03 11:30\t0: Alarm w mieście? dzisiaj   (30 minut temu)\t"
                               "http://example.pl/controls/1"}));
}

// Creates one test per row for PrintsTheQueuedAlerts; the TEST_F tests above run once and take no
// part in it.
INSTANTIATE_TEST_SUITE_P(Cli, CliCycleTest, testing::ValuesIn(kCliCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A command line the program has to refuse. Besides {config}, the arguments may hold {pipe} and
// {large}, which the test replaces with a named pipe and an oversized file.
struct UsageCase {
  const char* name;
  QStringList arguments;  // after "cycle"; {config} names a readable configuration
  // 2 when the configuration cannot be used, 1 when the words after "cycle" are wrong.
  int exitCode;
  // Searched for in the first line of stderr, so a part of the message is enough and the rest may
  // change freely.
  std::string errorPart;
};

// Shows a failing row by its name.
void PrintTo(const UsageCase& test, std::ostream* out) { *out << test.name; }

// The device and the pipe have to be recognised before they are read: /dev/zero never ends, and
// opening a pipe that has no writer waits for one. A run that tried either would hang instead of
// answering. --now needs both date and time, and a width has to be a number above zero.
const UsageCase kUsageCases[] = {
    {"MissingConfiguration",
     {"--config", "/nonexistent/config.ini"},
     2,
     "cannot read the configuration"},
    {"ConfigurationIsADevice",
     {"--config", "/dev/zero"},
     2,
     "cannot read the configuration /dev/zero (not a regular file)"},
    {"ConfigurationIsAPipe", {"--config", "{pipe}"}, 2, "(not a regular file)"},
    {"ConfigurationIsTooLarge", {"--config", "{large}"}, 2, "(larger than 64 MiB)"},
    {"NowWithoutTime", {"--config", "{config}", "--now", "2024-03-01"}, 1, "--now wants"},
    {"NowNotADate", {"--config", "{config}", "--now", "yesterday 12:00"}, 1, "--now wants"},
    {"WidthNotANumber", {"--config", "{config}", "--width", "wide"}, 1, "--width wants"},
    {"WidthZero", {"--config", "{config}", "--width", "0"}, 1, "--width wants"},
    {"StrayWord", {"--config", "{config}", "feeds"}, 1, "takes no"},
};

// Has a folder but no server, as none of these runs should get as far as a feed.
class CliUsageTest : public testing::TestWithParam<UsageCase> {
 protected:
  QTemporaryDir folder_;
};

// Makes all three files for every row, whether the row names them or not, so the table needs no
// set-up of its own.
TEST_P(CliUsageTest, RefusesWithoutFetching) {
  const UsageCase& test = GetParam();
  const QString config = folder_.filePath(QStringLiteral("config.ini"));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A complete configuration with one feed, so that in the rows using it the refusal can only come
  // from the other arguments. The address stays on the local machine.
  file.write("[adres]\n0=http://127.0.0.1:1/feed\n");
  file.close();
  // A pipe nobody writes to, and a sparse file one byte over the limit.
  const QString pipe = folder_.filePath(QStringLiteral("pipe.ini"));
  // encodeName turns the path into the bytes the file system uses; the temporary array lives until
  // the call has returned.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString large = folder_.filePath(QStringLiteral("large.ini"));
  QFile largeFile(large);
  ASSERT_TRUE(largeFile.open(QIODevice::WriteOnly));
  // 67108865 bytes, one more than 64 MiB. Growing the file by resizing writes no data, so the test
  // stays quick and takes hardly any disk space.
  ASSERT_TRUE(largeFile.resize(64 * 1024 * 1024 + 1));
  largeFile.close();
  QStringList arguments = {"cycle"};
  // The loop variable is a copy, since replace changes the string in place and the table must keep
  // its placeholders.
  for (QString argument : test.arguments) {
    argument.replace(QStringLiteral("{config}"), config);
    argument.replace(QStringLiteral("{pipe}"), pipe);
    // replace returns the string it changed, so what is appended has all three placeholders filled
    // in.
    arguments.append(argument.replace(QStringLiteral("{large}"), large));
  }

  const ProcessResult result = RunCli(arguments);

  EXPECT_EQ(result.exitCode, test.exitCode);
  EXPECT_TRUE(result.out.empty());
  // Stops here when nothing was written, because the next check reads the first line.
  ASSERT_FALSE(result.err.empty());
  EXPECT_NE(result.err[0].find(test.errorPart), std::string::npos) << result.err[0];
}

// Names each test after its row, as for the cycle cases above.
INSTANTIATE_TEST_SUITE_P(Cli, CliUsageTest, testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
