// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/IniFile.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileRefusal.h"
#include "engine/WholeFileRead.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

namespace fs = std::filesystem;

// Checks how IniFile reads, edits, loads and saves settings text. Tables of cases are run in loops
// over bytes held in memory, and each loop prints the row's name on failure. IniFile takes and
// gives values in Windows-1250 whatever encoding the file has, so expected Polish text goes
// through Win1250 first, while Bytes() is compared with the raw file. The later tests use a
// fixture with a temporary folder of its own, where Load and Save meet real links, permissions and
// special files. Some of them act as an ordinary user for one call and check the result after that
// scope has ended.
struct ValueCase {
  std::string_view name;
  std::string_view file;
  std::string_view section;
  std::string_view key;
  // Nullopt means the key must not be found. That differs from an empty string, which means the
  // key is there with nothing after the equals sign, as in "k=".
  std::optional<std::string_view> value;
};

// Sections of the same name are not merged: with x=3 under the second [A], looking up x in "a"
// finds nothing, because the first [a] has no x. Blanks are trimmed before quotes are looked at,
// and one matching pair at most is removed, so ""x"" still reads as "x" with its quotes.
const ValueCase kValueCases[] = {
    {"plain", "[config]\nCzas=5\n", "config", "Czas", "5"},
    {"names ignore case", "[CONFIG]\nczas=5\n", "Config", "CZAS", "5"},
    {"blanks around name and value", "  [ config ]  \n  Czas  =  2,5  \n", "config", "Czas", "2,5"},
    {"tabs trimmed", "[config]\nCzas=\t5\t\n", "config", "Czas", "5"},
    {"double quotes removed", "[a]\nk=\"x y\"\n", "a", "k", "x y"},
    {"single quotes removed", "[a]\nk='x y'\n", "a", "k", "x y"},
    {"blanks inside quotes kept", "[a]\nk=\" x \"\n", "a", "k", " x "},
    {"only one pair removed", "[a]\nk=\"\"x\"\"\n", "a", "k", "\"x\""},
    {"mismatched quotes kept", "[a]\nk=\"x'\n", "a", "k", "\"x'"},
    {"one double quote kept", "[a]\nk=\"\n", "a", "k", "\""},
    {"two quotes give empty", "[a]\nk=\"\"\n", "a", "k", ""},
    {"quote inside kept", "[a]\nk=a\"b\n", "a", "k", "a\"b"},
    {"empty value", "[a]\nk=\n", "a", "k", ""},
    {"equals sign in value", "[a]\nk=(?i)a=b\n", "a", "k", "(?i)a=b"},
    {"missing key", "[a]\nk=1\n", "a", "other", std::nullopt},
    {"missing section", "[a]\nk=1\n", "b", "k", std::nullopt},
    {"key of another section", "[a]\n[b]\nk=1\n", "a", "k", std::nullopt},
    {"key before every section", "k=1\n[a]\n", "a", "k", std::nullopt},
    {"first key wins", "[a]\nk=1\nK=2\n", "a", "k", "1"},
    {"first section wins", "[a]\nk=1\n[A]\nk=2\nx=3\n", "a", "x", std::nullopt},
    {"comment is no key", "[a]\n;k=1\n", "a", "k", std::nullopt},
    {"line without equals is no key", "[a]\nk\n", "a", "k", std::nullopt},
    {"CRLF", "[a]\r\nk=1\r\n", "a", "k", "1"},
    {"lone CR", "[adres]\r0=URL\r", "adres", "0", "URL"},
    {"lone CR ends a section's keys", "[alert3]\r0=lasu\r[alert2]\n0=po\xBF\x61r\n", "alert3", "0",
     "lasu"},
    {"LF after lone CR lines", "[alert3]\r0=lasu\r[alert2]\n0=po\xBF\x61r\n", "alert2", "0",
     "po\xBF\x61r"},
    {"CR LF and CRLF mixed", "[a]\rx=1\nk=2\r\ny=3\r", "a", "k", "2"},
    {"no final line break", "[a]\nk=1", "a", "k", "1"},
    {"byte order mark", "\xEF\xBB\xBF[a]\nk=1\n", "a", "k", "1"},
    {"header without closing bracket", "[a\nk=1\n", "a", "k", "1"},
    {"digit key", "[adres]\n0=http://a.pl/rss\n10=x\n", "adres", "10", "x"},
};

TEST(IniFileTest, ReadsValuesByTheProfileConventions) {
  for (const auto& row : kValueCases) {
    const IniFile ini = IniFile::Parse(row.file);
    const std::optional<std::string> value = ini.Value(row.section, row.key);
    // ASSERT rather than EXPECT, because the value comparison below reads *row.value and may do so
    // only once both sides are known to agree on presence. A mismatch here ends the test, so later
    // rows do not run.
    ASSERT_EQ(value.has_value(), row.value.has_value()) << row.name;
    if (value) {
      EXPECT_EQ(*value, *row.value) << row.name;
    }
    // HasKey has to agree with Value, so a key with an empty value counts as present.
    EXPECT_EQ(ini.HasKey(row.section, row.key), row.value.has_value()) << row.name;
  }
}

TEST(IniFileTest, AtMost2047CharactersOfAValueArrive) {
  const std::string longValue(3000, 'x');
  // Tests the limit from both sides: 3000 characters are cut to 2047, and exactly 2047 pass whole.
  // The key after the long line must still be found, so the cut may affect the value but not how
  // the rest of the file is split into lines.
  const IniFile ini = IniFile::Parse("[a]\nk=" + longValue + "\nl=" + std::string(2047, 'y'));
  EXPECT_EQ(ini.Value("a", "k"), std::string(2047, 'x'));
  EXPECT_EQ(ini.Value("a", "l"), std::string(2047, 'y'));
}

struct EncodingCase {
  std::string_view name;
  std::string_view file;
  IniEncoding encoding;
  // Left empty when the row tests the encoding alone; the loop then skips the value.
  std::string_view valueUtf8;
};

// A byte order mark does not settle the encoding. If the bytes behind it are not valid UTF-8, the
// whole file counts as Windows-1250, even when the one bad byte, \xFF, sits in a comment. Plain
// ASCII and an empty file count as UTF-8. A character the code page lacks is handed out as a
// question mark, so a→b reads as a?b.
const EncodingCase kEncodingCases[] = {
    {"UTF-8 with Polish letters", "[a]\nk=zażółć\n", IniEncoding::kUtf8, "zażółć"},
    {"Windows-1250 with Polish letters", "[a]\nk=za\xBF\xF3\xB3\xE6\n", IniEncoding::kWin1250,
     "zażółć"},
    {"ASCII only", "[a]\nk=abc\n", IniEncoding::kUtf8, "abc"},
    {"empty", "", IniEncoding::kUtf8, ""},
    {"byte order mark and ASCII", "\xEF\xBB\xBF[a]\nk=abc\n", IniEncoding::kUtf8, "abc"},
    {"byte order mark and UTF-8", "\xEF\xBB\xBF[a]\nk=zażółć\n", IniEncoding::kUtf8, "zażółć"},
    {"byte order mark before Windows-1250", "\xEF\xBB\xBF[a]\nk=za\xBF\xF3\xB3\xE6\n",
     IniEncoding::kWin1250, "zażółć"},
    {"byte order mark before bytes that are no UTF-8", "\xEF\xBB\xBF[a]\nk=abc\n;\xFF\n",
     IniEncoding::kWin1250, "abc"},
    {"UTF-8 beyond the code page", "[a]\nk=a→b\n", IniEncoding::kUtf8, "a?b"},
    {"UTF-8 name", "[ąę]\nk=1\n", IniEncoding::kUtf8, ""},
};

TEST(IniFileTest, ReadsUtf8AndWindows1250AndHandsOutWindows1250) {
  for (const auto& row : kEncodingCases) {
    const IniFile ini = IniFile::Parse(row.file);
    EXPECT_EQ(ini.Encoding(), row.encoding) << row.name;
    if (!row.valueUtf8.empty()) {
      EXPECT_EQ(ini.Value("a", "k"), Win1250(row.valueUtf8)) << row.name;
    }
  }
  // The file has the section name in small letters and the lookup asks in capitals, so ignoring
  // case must work for Polish letters too, from either encoding.
  EXPECT_EQ(IniFile::Parse("[ąę]\nk=1\n").Value(Win1250("ĄĘ"), "k"), "1");
  EXPECT_EQ(IniFile::Parse("[\xB9\xEA]\nk=1\n").Value(Win1250("ĄĘ"), "k"), "1");
}

// Files the program must give back unchanged when it has changed nothing.
const std::string_view kRoundTripFiles[] = {
    "",
    "[config]\nCzas=5\n",
    "\xEF\xBB\xBF; comment\r\n\r\n[config]\r\nCzas = 5 \r\n",
    "[a]\nk=1\r\nl=2\n\n\n;end",
    "  junk line\n[a]\n=no name\n[a]\nk=\"q\"\n",
    "[a]\nk=za\xBF\xF3\xB3\xE6\n",
    "[a]\nk=zażółć 😀\n",
    "\xEF\xBB\xBF[a]\r\nk=za\xBF\xF3\xB3\xE6\r\n",
    "[a]\rk=1\r\rl=2\r",
    "[a]\r\n\rk=1\n\r\r\n;end\r",
};

TEST(IniFileTest, GivesBackEveryByteWhenNothingChanged) {
  // Line endings differ inside some of these files, so one ending remembered for the whole file
  // would not be enough to pass: the ending of each line has to survive, as do junk lines,
  // nameless keys and a last line without a break.
  for (const std::string_view file : kRoundTripFiles) {
    EXPECT_EQ(IniFile::Parse(file).Bytes(), file);
  }
}

// before and after are raw file bytes, while valueUtf8 is turned into Windows-1250 before it is
// handed to SetValue.
struct SetValueCase {
  std::string_view name;
  std::string_view before;
  std::string_view section;
  std::string_view key;
  std::string_view valueUtf8;
  std::string_view after;
};

// An added line takes the ending of the file's first line: in "[config]\rCzas=5\n..." the new
// Starsze line ends in CR although its neighbour ends in LF. A new key goes right after the
// section's last key, so a blank line before the next header stays where it was. Text after a
// semicolon in a value is part of the value, so replacing "5 ; x" drops it. A value that already
// reads the same leaves its line alone, quotes and blanks included.
const SetValueCase kSetValueCases[] = {
    {"replaces in place", "; top\n[config]\nCzas=5\nStarsze=12\n\n[adres]\n0=x\n", "config", "Czas",
     "10", "; top\n[config]\nCzas=10\nStarsze=12\n\n[adres]\n0=x\n"},
    {"keeps the key's spelling and spacing", "[Config]\n  czas = 5 ; x\n", "config", "Czas", "10",
     "[Config]\n  czas = 10\n"},
    {"leaves an equal value as written", "[config]\nCzas = \"5\" \n", "config", "Czas", "5",
     "[config]\nCzas = \"5\" \n"},
    {"adds a key after the section's last key", "[config]\nCzas=5\n\n[adres]\n0=x\n", "config",
     "Starsze", "12", "[config]\nCzas=5\nStarsze=12\n\n[adres]\n0=x\n"},
    {"adds a key to an empty section", "[config]\n[adres]\n", "config", "Czas", "5",
     "[config]\nCzas=5\n[adres]\n"},
    {"adds a section at the end", "[adres]\n0=x\n", "config", "Czas", "5",
     "[adres]\n0=x\n\n[config]\nCzas=5\n"},
    {"adds a section to a file without a final line break", "[adres]\n0=x", "config", "Czas", "5",
     "[adres]\n0=x\n\n[config]\nCzas=5\n"},
    {"adds a key after a last line without line break", "[config]\nCzas=5", "config", "Dzwiek", "1",
     "[config]\nCzas=5\nDzwiek=1\n"},
    {"starts a new file", "", "config", "Czas", "5", "[config]\nCzas=5\n"},
    {"keeps CRLF", "[adres]\r\n0=x\r\n", "config", "Czas", "5",
     "[adres]\r\n0=x\r\n\r\n[config]\r\nCzas=5\r\n"},
    {"keeps lone CR", "[adres]\r0=x\r", "config", "Czas", "5",
     "[adres]\r0=x\r\r[config]\rCzas=5\r"},
    {"adds with the file's first line ending", "[config]\rCzas=5\n[adres]\r\n0=x", "config",
     "Starsze", "12", "[config]\rCzas=5\nStarsze=12\r[adres]\r\n0=x"},
    {"writes UTF-8 into a UTF-8 file", "[a]\nk=ą\n", "a", "k", "źródło", "[a]\nk=źródło\n"},
    {"writes Windows-1250 into a Windows-1250 file", "[a]\nk=\xB9\n", "a", "k", "źródło",
     "[a]\nk=\x9Fr\xF3\x64\xB3o\n"},
    {"writes UTF-8 into a new file", "", "a", "k", "źródło", "[a]\nk=źródło\n"},
    {"writes UTF-8 into a file of plain ASCII", "[a]\nk=1\n", "a", "k", "źródło",
     "[a]\nk=źródło\n"},
    {"keeps the byte order mark", "\xEF\xBB\xBF[a]\nk=1\n", "a", "k", "2",
     "\xEF\xBB\xBF[a]\nk=2\n"},
    {"keeps the byte order mark before Windows-1250", "\xEF\xBB\xBF[a]\nk=\xB9\n", "a", "k",
     "źródło", "\xEF\xBB\xBF[a]\nk=\x9Fr\xF3\x64\xB3o\n"},
    {"quotes blanks at the ends", "[a]\nk=1\n", "a", "k", " x ", "[a]\nk=\" x \"\n"},
    {"quotes a quoted value", "[a]\nk=1\n", "a", "k", "'x'", "[a]\nk=\"'x'\"\n"},
    {"changes only the first copy", "[a]\nk=1\n[a]\nk=1\n", "a", "k", "2", "[a]\nk=2\n[a]\nk=1\n"},
};

TEST(IniFileTest, SetValueChangesOnlyWhatItMust) {
  for (const auto& row : kSetValueCases) {
    IniFile ini = IniFile::Parse(row.before);
    ini.SetValue(row.section, row.key, Win1250(row.valueUtf8));
    EXPECT_EQ(ini.Bytes(), row.after) << row.name;
    // The value is read from the edited object and then from its bytes parsed again. The second
    // check catches a value that is right in memory but written so that it reads back differently,
    // for example without the quotes it needs.
    EXPECT_EQ(ini.Value(row.section, row.key), Win1250(row.valueUtf8)) << row.name;
    EXPECT_EQ(IniFile::Parse(ini.Bytes()).Value(row.section, row.key),
              ini.Value(row.section, row.key))
        << row.name;
  }
}

TEST(IniFileTest, SetValueTurnsLineBreaksIntoBlanks) {
  IniFile ini = IniFile::Parse("[a]\nk=1\nl=2\n");
  // Each break character becomes one blank, so CR LF gives two and the result is "x  y z". Left
  // in, a break would end the line early and the rest of the value would become lines of their
  // own, which could pass for keys or headers.
  ini.SetValue("a", "k", "x\r\ny\nz");
  EXPECT_EQ(ini.Bytes(), "[a]\nk=x  y z\nl=2\n");
}

TEST(IniFileTest, SetValueReadsBackEveryValue) {
  // Reading trims blanks and strips one pair of quotes, so these values would be lost or shortened
  // if written bare: two double quotes would read back as empty, and a lone blank too.
  for (const std::string_view value : {"", "\"", "\"\"", "'", " ", "a b", "\" x \"", ";x"}) {
    // A new object for each value, so SetValue has to create the section and the key every time.
    IniFile ini;
    ini.SetValue("a", "k", value);
    EXPECT_EQ(IniFile::Parse(ini.Bytes()).Value("a", "k"), value) << value;
  }
}

// Lookups after lines were added or removed find every line where it now stands.
TEST(IniFileTest, FindsEveryValueAfterTheLinesMoved) {
  IniFile ini = IniFile::Parse("[adres]\n0=a\n[config]\nCzas=5\n[alert1]\n0=c\n");
  // Looked up before any edit, so that a line position remembered from this call would be out of
  // date after the next one.
  ASSERT_EQ(ini.Value("alert1", "0"), "c");
  // Puts a line into the first section, which moves [config] and [alert1] down by one.
  ini.SetValue("adres", "1", "b");
  ini.SetValue("nowa", "k", "n");
  EXPECT_EQ(ini.Value("adres", "1"), "b");
  EXPECT_EQ(ini.Value("config", "Czas"), "5");
  EXPECT_EQ(ini.Value("alert1", "0"), "c");
  EXPECT_EQ(ini.Value("nowa", "k"), "n");
  // Takes out two lines, 0=a and 1=b, so everything below moves back up. The header stays, as the
  // bytes at the end show.
  ini.EraseKeys("adres");
  EXPECT_FALSE(ini.HasKey("adres", "0"));
  EXPECT_EQ(ini.Value("config", "Czas"), "5");
  EXPECT_EQ(ini.Value("alert1", "0"), "c");
  ini.SetValue("config", "Czas", "10");
  EXPECT_EQ(ini.Value("config", "Czas"), "10");
  EXPECT_EQ(ini.Bytes(), "[adres]\n[config]\nCzas=10\n[alert1]\n0=c\n\n[nowa]\nk=n\n");
}

// Reading the numbered keys in one pass must find exactly what a lookup of each key finds.
TEST(IniFileTest, NumberedValuesAreWhatEachKeyReads) {
  // Names are compared as text, not as numbers: 07, +7 and 1e1 are other names than 7 and 10,
  // while " 7 " is trimmed and does count. The twenty nines do not fit into 64 bits and must not
  // wrap round to a small key. Repeated keys and a second copy of the section are there to check
  // that the first one wins here as well.
  const std::string_view files[] = {
      "[a]\n0=zero\n1= one \n2=\"two \"\n",
      "[a]\n07=x\n+7=x\n 7 =seven\n-1=x\n1e1=x\n10=ten\n11=beyond\n",
      "[a]\n3=first\n3=second\n[b]\n4=other\n[A]\n5=later copy\n",
      "[a]\n;1=comment\n2\n9=\n00=x\n0=0\n99999999999999999999=x\n",
      "[b]\n1=x\n",
      "1=before sections\n[a]\n",
  };
  // Asks for keys 0 to 10, so 10=ten is the last one wanted and 11=beyond lies just outside.
  constexpr std::size_t kCount = 11;
  for (const std::string_view file : files) {
    const IniFile ini = IniFile::Parse(file);
    const std::vector<std::optional<std::string>> values = ini.NumberedValues("A", kCount);
    // The result has one entry per number asked for, even when the section is missing. The loop
    // below indexes it by key, so a wrong size has to stop the test first.
    ASSERT_EQ(values.size(), kCount);
    for (std::size_t key = 0; key < kCount; ++key) {
      EXPECT_EQ(values[key], ini.Value("a", std::to_string(key))) << file << " key " << key;
    }
  }
}

TEST(IniFileTest, EraseKeysKeepsTheSectionInPlaceWithItsComments) {
  IniFile ini = IniFile::Parse(
      "[config]\nCzas=5\n[adres]\n; my feeds\n0=a\n1=b\n\n[alert1]\n0=c\n[Adres]\n7=d\n");
  // Clears every copy of the section. The first keeps its header, comment and blank line, while
  // the later [Adres] goes completely, header included.
  ini.EraseKeys("ADRES");
  EXPECT_EQ(ini.Bytes(), "[config]\nCzas=5\n[adres]\n; my feeds\n\n[alert1]\n0=c\n");
  // With no key left to follow, the first new key goes directly below the header and so above the
  // comment; the second then goes after the first.
  ini.SetValue("adres", "0", "x");
  ini.SetValue("adres", "1", "y");
  EXPECT_EQ(ini.Bytes(), "[config]\nCzas=5\n[adres]\n0=x\n1=y\n; my feeds\n\n[alert1]\n0=c\n");

  // Erasing from a section that does not exist must not create it.
  IniFile none = IniFile::Parse("[config]\nCzas=5\n");
  none.EraseKeys("adres");
  EXPECT_EQ(none.Bytes(), "[config]\nCzas=5\n");
}

// A folder of our own under the system's temporary folder, removed at the end.
class IniFileDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X's in the buffer it is given, so the pattern has
    // to be a string that can be changed, and folder_ is taken from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "tekvino-ini-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // mkdtemp makes a folder that its owner alone may enter. Others get the right to read and
    // enter it here, so that a test acting as another user can reach the file and is stopped by
    // the permission under test instead.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    // Only a name so far. Each test decides what, if anything, stands there.
    path_ = folder_ / "config.ini";
  }
  void TearDown() override {
    // A test may have taken away the right to write to the folder. Without it the entries inside
    // could not be removed, so it is given back first.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  // Reads the bytes without IniFile, so a check of what Save wrote does not depend on the code
  // being tested.
  static std::string Read(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  }
  static void Write(const fs::path& path, std::string_view bytes) {
    // The stream is a temporary and closes at the end of the statement, so the whole file is
    // written before the next step looks at it.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Counts whatever lies in the folder, so a temporary file left by Save shows up as a count above
  // the expected one.
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  fs::path folder_;
  fs::path path_;
};

TEST_F(IniFileDiskTest, MissingFileReadsAsEmptyAndIsCreatedAsUtf8) {
  LoadedIni loaded = IniFile::Load(path_);
  EXPECT_EQ(loaded.error, std::nullopt) << "a first start is no error";
  IniFile& ini = loaded.ini;
  EXPECT_FALSE(ini.HasKey("config", "Czas"));
  EXPECT_EQ(ini.Encoding(), IniEncoding::kUtf8);
  // Handed in as Windows-1250 but expected as UTF-8 on disk, because a file that does not exist
  // yet counts as UTF-8.
  ini.SetValue("adres", "0", Win1250("http://example.pl/żółw"));
  ASSERT_EQ(ini.Save(path_), std::nullopt);
  EXPECT_EQ(Read(path_), "[adres]\n0=http://example.pl/żółw\n");
}

TEST_F(IniFileDiskTest, SaveKeepsCommentsOtherSectionsAndTheEncoding) {
  // The byte \xBF makes this a Windows-1250 file. The letter after it is written as \x61 because a
  // plain "a" would be read as one more hex digit of the escape before it.
  const std::string original =
      "; Tekvino\r\n[config]\r\nCzas=5\r\n\r\n[alert1]\r\n0=(?i)po\xBF\x61r\r\n; koniec\r\n";
  Write(path_, original);
  IniFile ini = IniFile::Load(path_).ini;
  ini.SetValue("config", "Czas", "10");
  ASSERT_EQ(ini.Save(path_), std::nullopt);
  EXPECT_EQ(Read(path_),
            "; Tekvino\r\n[config]\r\nCzas=10\r\n\r\n[alert1]\r\n0=(?i)po\xBF\x61r\r\n; "
            "koniec\r\n");
  EXPECT_EQ(IniFile::Load(path_).ini.Value("alert1", "0"), "(?i)po\xBF\x61r");
  EXPECT_EQ(EntriesInFolder(), 1U) << "no temporary file is left behind";
}

TEST_F(IniFileDiskTest, SaveKeepsThePermissionsOfTheOldFile) {
  Write(path_, "[config]\nCzas=5\n");
  // Mode 0640. A save that puts a new file in place of the old one has to copy the mode over, or
  // the file would get default permissions.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  IniFile ini = IniFile::Load(path_).ini;
  ini.SetValue("config", "Czas", "2");
  ASSERT_EQ(ini.Save(path_), std::nullopt);
  EXPECT_EQ(fs::status(path_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(IniFileDiskTest, SaveWritesThroughALinkToTheFileItNames) {
  const fs::path real = folder_ / "real.ini";
  Write(real, "[config]\nCzas=5\n");
  // Renaming a new file onto path_ would replace the link itself and leave real.ini with the old
  // value. So the test checks both that the link is still a link and that its target has changed.
  fs::create_symlink(real, path_);
  IniFile ini = IniFile::Load(path_).ini;
  ini.SetValue("config", "Czas", "2");
  ASSERT_EQ(ini.Save(path_), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(Read(real), "[config]\nCzas=2\n");
}

TEST_F(IniFileDiskTest, RefusedWriteInReadOnlyFolderNamesTheFileAndLeavesItWhole) {
  const std::string original = "[config]\nCzas=5\n; mine\n";
  Write(path_, original);
  // Only the folder refuses: the file itself may be written by anyone.
  fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::add);
  // Without the right to write to the folder, no file can be created or renamed in it, although
  // config.ini itself stays writable.
  fs::permissions(folder_,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  IniFile ini = IniFile::Load(path_).ini;
  ini.SetValue("config", "Czas", "10");
  std::optional<IniSaveError> error;
  {
    // Covers the save alone. The checks and TearDown run after the scope has ended, with the
    // rights the test started with.
    const AsOrdinaryUser user;
    error = ini.Save(path_);
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->file, path_);
  EXPECT_EQ(error->reason, std::errc::permission_denied);
  EXPECT_EQ(Read(path_), original);
  EXPECT_EQ(EntriesInFolder(), 1U);
}

TEST_F(IniFileDiskTest, RefusedWriteOfReadOnlyFileLeavesItWhole) {
  const std::string original = "[config]\nCzas=5\n";
  Write(path_, original);
  // A rename needs the right to write to the folder, not to the file it replaces. A save by
  // replacement would therefore get past a read-only file unless it looks at that file's own
  // permissions.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder_, fs::perms::all);  // the folder alone would allow the rename
  IniFile ini = IniFile::Load(path_).ini;
  ini.SetValue("config", "Czas", "10");
  std::optional<IniSaveError> error;
  {
    const AsOrdinaryUser user;
    error = ini.Save(path_);
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->file, path_);
  EXPECT_EQ(Read(path_), original);
  EXPECT_EQ(EntriesInFolder(), 1U);
}

TEST_F(IniFileDiskTest, LoadReadsTheWholeFileThroughALink) {
  // The long comment puts [a] some 300,000 bytes into the file, so a reader that stops after its
  // first buffer would lose it. The last line has no break, which must survive too.
  const std::string original = "[config]\nCzas=2\n;" + std::string(300000, 'x') + "\n[a]\nk=1";
  Write(folder_ / "real.ini", original);
  fs::create_symlink(folder_ / "real.ini", path_);
  const LoadedIni loaded = IniFile::Load(path_);
  EXPECT_EQ(loaded.error, std::nullopt);
  EXPECT_EQ(loaded.ini.Bytes(), original);
}

// Two std::error_code values are equal only when number and category both match, so the expected
// errno values need the system category.
std::error_code SystemError(int number) { return {number, std::system_category()}; }

// make is a function rather than a path because the folder does not exist until SetUp has run. It
// creates the obstacle inside the folder and returns what Load is to be given.
struct UnreadableCase {
  const char* name;
  std::function<fs::path(const fs::path& folder)> make;  // gives the path that is loaded
  std::error_code reason;
  bool asOrdinaryUser = false;  // root reads any file
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of UnreadableCase.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const UnreadableCase& test, std::ostream* out) { *out << test.name; }

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
const UnreadableCase kUnreadableCases[] = {
    {"AFolder",
     [](const fs::path& folder) {
       fs::create_directory(folder / "config.ini");
       return folder / "config.ini";
     },
     make_error_code(std::errc::is_a_directory)},
    {"NoPermission",
     [](const fs::path& folder) {
       std::ofstream(folder / "config.ini") << "[config]\nCzas=2\n";
       // Replaces the whole mode with 0200, so the file is there but cannot be opened for reading.
       fs::permissions(folder / "config.ini", fs::perms::owner_write);
       return folder / "config.ini";
     },
     SystemError(EACCES), true},
    // Reading the process's own memory from address 0, which is never mapped: a real I/O error.
    {"AnInputOutputError", [](const fs::path&) { return fs::path("/proc/self/mem"); },
     SystemError(EIO)},
    // Read, it would never end.
    {"ALinkToADevice",
     [](const fs::path& folder) {
       fs::create_symlink("/dev/zero", folder / "config.ini");
       return folder / "config.ini";
     },
     FileRefusal::kNotRegularFile},
    // Opened the usual way, it would wait for a writer for ever.
    {"APipeWithoutWriter",
     [](const fs::path& folder) {
       ::mkfifo((folder / "config.ini").c_str(), 0600);
       return folder / "config.ini";
     },
     FileRefusal::kNotRegularFile},
    {"ASocket",
     [](const fs::path& folder) {
       const fs::path path = folder / "config.ini";
       // bind creates the entry in the folder, and it stays there after close, so Load meets a
       // socket file with nobody behind it.
       const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       // The address was zeroed above and the copy leaves its last byte alone, so the path stays
       // zero-terminated.
       path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
       ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
       ::close(fd);
       return path;
     },
     FileRefusal::kNotRegularFile},
    // Sparse, so it takes no room on the disk.
    {"AFileOverTheSizeLimit",
     [](const fs::path& folder) {
       std::ofstream(folder / "config.ini") << "[config]\nCzas=2\n";
       // One byte over the limit. The file still starts with valid lines, so a load that kept what
       // it had read before refusing would be noticed.
       fs::resize_file(folder / "config.ini", kLargestWholeFile + 1);
       return folder / "config.ini";
     },
     FileRefusal::kTooLarge},
};

class UnreadableTest : public IniFileDiskTest,
                       public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableTest, LoadGivesTheFileAndWhyAndNoLines) {
  // Runs before any change of user, so the obstacle is created with the test's own rights.
  const fs::path path = GetParam().make(folder_);
  LoadedIni loaded;
  {
    // Optional, so that the change of user happens only for the rows that ask for it and ends with
    // the block, before the checks.
    std::optional<AsOrdinaryUser> user;
    if (GetParam().asOrdinaryUser) user.emplace();
    loaded = IniFile::Load(path);
  }
  ASSERT_TRUE(loaded.error.has_value());
  EXPECT_EQ(loaded.error->file, path);
  EXPECT_EQ(loaded.error->reason, GetParam().reason);
  EXPECT_EQ(loaded.ini.Bytes(), "");
}

// The second argument turns the row's name into the test name's ending, such as
// LoadGivesTheFileAndWhyAndNoLines/AFolder.
INSTANTIATE_TEST_SUITE_P(IniFile, UnreadableTest, testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileDiskTest, SaveIntoAMissingFolderFails) {
  // The parent folder is missing too. Save has to report an error and must not create the folder
  // on the way.
  const fs::path nowhere = folder_ / "missing" / "config.ini";
  EXPECT_TRUE(IniFile::Parse("[a]\nk=1\n").Save(nowhere).has_value());
  EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace tekvino
