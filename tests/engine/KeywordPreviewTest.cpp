// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KeywordPreview.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Classifier.h"
#include "engine/LiteralPattern.h"
#include "tests/support/TestPatterns.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Checks KeywordPreview, which judges a set of titles by the keyword lists while they are being
// edited. One group of tests compares verdicts and pattern warnings with values worked out by
// hand. The other compares the preview with the Classifier and, after random edits, with a preview
// built afresh from the same lists. Lists are indexed from 0, so level 1 is list 0, and a
// PatternPlace is a list and a row in it.
constexpr std::size_t kLevel1 = 0;
constexpr std::size_t kLevel2 = 1;
constexpr std::size_t kLevel3 = 2;
constexpr std::size_t kLevel4 = 3;

// The feed entry has no digits before its address, so no title made here is turned away by its
// feed.
std::vector<PreviewTitle> Titles(const std::vector<std::string>& titles) {
  std::vector<PreviewTitle> preview;
  for (const std::string& title : titles)
    preview.push_back({title, FeedEntry("http://example.pl/rss")});
  return preview;
}

TEST(KeywordPreviewTest, GivesEachTitleItsLevelDecidingPatternAndMatch) {
  KeywordPreview preview(
      KeywordListsOf({{{"hala"}, {}, {"Pozar", "hal."}, {"zamach"}, {"sport", "\""}}}),
      Titles({"Pozar hali w Lodzi", "Zamach i pozar", "Pozar na meczu, sport", "Nic ciekawego",
              "Zamach na \"Adama Nowaka\"", "Zamach \"Ali\""}),
      false);
  // start and end are byte offsets into the title with end exclusive: "hal." matches "hali" in
  // "Pozar hali w Lodzi" from 6 to 10. Both are 0 when nothing decides. others holds further
  // patterns that match but do not decide.
  struct Row {
    std::uint8_t level;
    std::optional<PatternPlace> deciding;
    std::size_t start;
    std::size_t end;
    std::vector<PatternPlace> others;
  };
  const std::vector<Row> expected = {
      // Both level-3 patterns match; the list is tried alphabetically, so "hal." decides.
      {3, PatternPlace{kLevel3, 1}, 6, 10, {{kLevel3, 0}}},
      {4, PatternPlace{kLevel4, 0}, 0, 6, {{kLevel3, 0}}},
      // The exclusion decides, and is what is highlighted.
      {0, PatternPlace{kExclusionList, 0}, 16, 21, {{kLevel3, 0}}},
      {0, std::nullopt, 0, 0, {}},
      {0, PatternPlace{kExclusionList, 1}, 10, 11, {{kLevel4, 0}}},
      // Quote, word and quote at the end, shorter than ten: a name, not a quotation.
      {4, PatternPlace{kLevel4, 0}, 0, 6, {{kExclusionList, 1}}},
  };
  ASSERT_EQ(preview.Titles().size(), expected.size());
  for (std::size_t title = 0; title < expected.size(); ++title) {
    const TitleVerdict& verdict = preview.Verdict(title);
    EXPECT_EQ(verdict.level, expected[title].level) << title;
    EXPECT_EQ(verdict.deciding, expected[title].deciding) << title;
    EXPECT_EQ(verdict.matchStart, expected[title].start) << title;
    EXPECT_EQ(verdict.matchEnd, expected[title].end) << title;
    EXPECT_EQ(verdict.others, expected[title].others) << title;
    EXPECT_FALSE(verdict.unwanted) << title;
  }
}

TEST(KeywordPreviewTest, ShowsExcludedTitlesAsLevelNineWhenAskedTo) {
  KeywordPreview preview(KeywordListsOf({{{}, {"pozar"}, {}, {}, {"sport"}}}),
                         Titles({"Pozar, sport"}), true);
  // The title has to earn a level first: "Pozar, sport" is caught by pozar and becomes 9, whereas
  // a title that matches nothing but the exclusion stays 0.
  EXPECT_EQ(preview.Verdict(0).level, 9);
}

TEST(KeywordPreviewTest, TellsWhenTheFeedsLevelDigitsTurnTheTitleAway) {
  // The digits before the address name the levels the feed does not want. The level 2 title is
  // turned away by 02 and passes 13, and a title without any match is turned away by 0.
  KeywordPreview preview(KeywordListsOf({{{}, {"pozar"}, {}, {}, {}}}),
                         {{"Pozar hali", FeedEntry("02http://a.pl/rss")},
                          {"Pozar hali", FeedEntry("13http://b.pl/rss")},
                          {"Nic ciekawego", FeedEntry("0http://c.pl/rss")}},
                         false);
  EXPECT_TRUE(preview.Verdict(0).unwanted);
  EXPECT_FALSE(preview.Verdict(1).unwanted);
  EXPECT_TRUE(preview.Verdict(2).unwanted);
}

TEST(KeywordPreviewTest, CountsAndWarnsAboutEachPattern) {
  KeywordPreview preview(
      KeywordListsOf({{{"hala", "pozar", "xyz", "(pozar", ""},
                       {"pozar"},
                       {Win1250("pożar"), "(a+)+$"},
                       {"mecz"},
                       {"sport"}}}),
      Titles({"Pozar hali", Win1250("POŻAR domu"), "Mecz, sport", "Wynik meczu, sport", "Nic",
              "Nic ciekawego", std::string(40, 'a') + "!"}),
      false);
  // Captures the preview by reference and asks again on each call, so the checks after the edits
  // below see the new state.
  const auto report = [&preview](std::size_t list, std::size_t row) {
    return preview.Report({list, row});
  };
  EXPECT_EQ(report(kLevel1, 0).catches, 0U);
  EXPECT_TRUE(report(kLevel1, 0).catchesNothing);  // "hala" is not in "hali"
  EXPECT_EQ(report(kLevel1, 1).catches, 1U);
  EXPECT_FALSE(report(kLevel1, 1).catchesTooMany);
  EXPECT_TRUE(report(kLevel1, 1).repeats);  // [alert2] holds it too
  EXPECT_TRUE(report(kLevel2, 0).repeats);
  EXPECT_FALSE(report(kLevel1, 2).repeats);
  EXPECT_EQ(report(kLevel1, 3).error, "missing closing parenthesis");
  // Offset 6 is the end of "(pozar", where the parenthesis was still missing. An empty pattern has
  // an error but no offset.
  EXPECT_EQ(report(kLevel1, 3).errorOffset, 6U);
  // A broken pattern is not reported as catching nothing as well; the error alone is shown.
  EXPECT_FALSE(report(kLevel1, 3).catchesNothing);
  EXPECT_EQ(report(kLevel1, 4).error, "No pattern was set");
  EXPECT_EQ(report(kLevel1, 4).errorOffset, std::nullopt);
  EXPECT_TRUE(report(kLevel3, 0).polishLetter);
  EXPECT_FALSE(report(kLevel1, 1).polishLetter);
  // The title of forty letters "a" and "!" makes this pattern give up, as the run can be split in
  // a huge number of ways and the end never fits.
  EXPECT_TRUE(report(kLevel3, 1).runaway);
  // mecz catches two titles and both contain sport, so none of its catches survives. An exclusion
  // is not flagged this way for its own catches, as the check on sport shows.
  EXPECT_TRUE(report(kLevel4, 0).allExcluded);
  EXPECT_FALSE(report(kLevel1, 1).allExcluded);
  EXPECT_TRUE(report(kExclusionList, 0).catches == 2 && !report(kExclusionList, 0).allExcluded);
  EXPECT_FALSE(preview.Savable());
  // Rows 3 and 4 are both broken, and the first in list order is reported.
  EXPECT_EQ(preview.FirstError(), (PatternPlace{kLevel1, 3}));

  preview.SetPattern({kLevel1, 3}, "c");
  EXPECT_TRUE(report(kLevel1, 3).catchesTooMany);  // 4 of 7
  preview.RemovePattern({kLevel1, 4});
  // Errors alone block saving. The warnings about the runaway pattern and the Polish letter still
  // stand at this point.
  EXPECT_TRUE(preview.Savable());
  preview.SetPolishLetters(true);
  // The warning goes once Polish letters are on, because the pattern now matches "POŻAR domu".
  EXPECT_FALSE(report(kLevel3, 0).polishLetter);
  EXPECT_EQ(report(kLevel3, 0).catches, 1U);
}

TEST(KeywordPreviewTest, TellsWhichTitlesTheEditMovesAgainstTheSavedLists) {
  KeywordPreview preview(KeywordListsOf({{{}, {"pozar"}, {}, {}, {}}}),
                         Titles({"Pozar hali", "Zamach"}), false);
  // Zamach goes from 0 to 4 against the saved lists while Pozar hali stays at 2. MarkSaved then
  // makes the present lists the ones compared with, so the difference disappears.
  preview.InsertPattern({kLevel4, 0}, "zamach");
  EXPECT_FALSE(preview.LevelChanged(0));
  EXPECT_TRUE(preview.LevelChanged(1));
  preview.MarkSaved();
  EXPECT_FALSE(preview.LevelChanged(1));
}

// A pinned or typed title is judged by the same lists as the preview's own titles.
TEST(KeywordPreviewTest, JudgesTitlesOutsideThePreview) {
  KeywordPreview preview(KeywordListsOf({{{}, {"pozar"}, {}, {"zamach"}, {"sport"}}}), {}, false);
  EXPECT_EQ(preview.Judge("Zamach").level, 4);
  EXPECT_EQ(preview.Judge("Pozar, sport").level, 0);
  EXPECT_EQ(preview.Judge("Pozar", FeedEntry("2http://a.pl")).unwanted, true);
  // Judge uses the lists as they are now: "zamachy" is no longer contained in "Zamach", so the
  // level falls to 0.
  preview.SetPattern({kLevel4, 0}, "zamachy");
  EXPECT_EQ(preview.Judge("Zamach").level, 0);
}

// Nested repeats that give up on a long run of one letter nothing can end, and match where
// the run ends the title.
const std::string kRunaway = "(a+)+$";
const std::string kRunawayX = "(x+x+)+$";
// The runaway pattern gives up on this title, yet plain "pozar" still matches at its end. That
// shows whether giving up on one pattern leaves the others working.
const std::string kHostileA = std::string(40, 'a') + "! pozar";
const std::string kHostileX = std::string(40, 'x') + "; sport";

struct AgreementCase {
  const char* behaviour;
  // Levels 1 to 4 in order, then the exclusions.
  std::array<std::vector<std::string>, kKeywordListCount> lists;
  bool showExcluded;
  // In the order the cycle meets them, each with the level both must give it.
  std::vector<std::pair<std::string, int>> titles;
};

class KeywordPreviewAgreementTest : public testing::TestWithParam<AgreementCase> {};

// The cycle's classifier meets the titles one after another, while the preview judges each
// on its own: both must come to the same level, title by title.
TEST_P(KeywordPreviewAgreementTest, GivesEveryTitleTheLevelTheCycleGivesIt) {
  const AgreementCase& row = GetParam();
  std::vector<std::string> texts;
  for (const auto& [title, level] : row.titles) texts.push_back(title);
  const KeywordLists keywords = KeywordListsOf(row.lists);
  const KeywordPreview preview(keywords, Titles(texts), row.showExcluded);
  // One classifier for all titles of the row, so anything it remembers from a title on which a
  // pattern gave up could wrongly affect the next one.
  Classifier cycle(keywords);
  for (std::size_t title = 0; title < texts.size(); ++title) {
    const int expected = row.titles[title].second;
    EXPECT_EQ(cycle.Classify(texts[title], row.showExcluded), expected)
        << row.behaviour << ": " << texts[title];
    EXPECT_EQ(preview.Verdict(title).level, expected) << row.behaviour << ": " << texts[title];
  }
}

// In the runaway exclusion row the first title keeps level 4, because the exclusion gave up and so
// excludes nothing. With " hala" added, the plain exclusion "hal" matches and the title becomes 9.
// In the quotation rows a short quoted name at the end passes, while quotes at the start exclude.
INSTANTIATE_TEST_SUITE_P(
    Titles, KeywordPreviewAgreementTest,
    testing::Values(
        AgreementCase{"levels from 4 down",
                      {{{"hal"}, {"pozar"}, {}, {"zamach"}, {}}},
                      false,
                      {{"Pozar hali", 2}, {"Zamach i pozar", 4}, {"Hala", 1}, {"Nic", 0}}},
        AgreementCase{"exclusions, with excluded titles hidden",
                      {{{}, {"pozar"}, {}, {}, {"sport", "\""}}},
                      false,
                      {{"Pozar, sport", 0}, {"Pozar na \"Orlen\"", 2}, {"\"Pozar\" w hali", 0}}},
        AgreementCase{"exclusions, with excluded titles shown",
                      {{{}, {"pozar"}, {}, {}, {"sport", "\""}}},
                      true,
                      {{"Pozar, sport", 9}, {"Pozar na \"Orlen\"", 2}, {"Sport", 0}}},
        AgreementCase{"a runaway keyword matches where it finishes, before and after giving up",
                      {{{"pozar"}, {kRunaway}, {}, {}, {}}},
                      false,
                      {{"Ostatnie slowo: aaa", 2}, {kHostileA, 1}, {"Ostatnie slowo: baba", 2}}},
        AgreementCase{"a runaway exclusion excludes where it finishes",
                      {{{}, {}, {}, {"sport", "pozar"}, {kRunawayX, "hal"}}},
                      true,
                      {{kHostileX, 4}, {"Sport, wynik xxx", 9}, {kHostileX + " hala", 9}}},
        AgreementCase{"a level lower than a runaway one",
                      {{{}, {}, {"pozar"}, {kRunaway}, {}}},
                      true,
                      {{kHostileA, 3}, {"Pozar, ostatnie slowo: aaa", 4}, {kHostileA, 3}}}));

// Random edits, each compared with a preview built afresh from the lists it leaves, and with
// the classifier the cycle uses; runaway patterns among them.
TEST(KeywordPreviewTest, AfterRandomEditsEqualsAPreviewBuiltFromScratch) {
  const std::vector<std::string> words = {
      "pozar",    "hal",    "zamach",   "sport", "mecz", "[pz]o", "a.a",
      "^Z",       "\"",     "\\bna\\b", "i",     "ik$",  "o{2}",  Win1250("żó"),
      "(?:x|y)z", kRunaway, kRunawayX,  "(",     ""};
  std::vector<std::string> titleTexts;
  // The constant seed makes every run take the same steps. Adding or removing a call to random()
  // changes all titles and edits after it, and with them the counts checked at the end.
  std::mt19937 random(26);
  // Windows-1250 has one byte per letter, so picking single bytes by index gives whole Polish
  // letters.
  const std::string letters = "apozrhlsmcie \"Zx" + Win1250("żółĄ");
  for (int title = 0; title < 120; ++title) {
    std::string text;
    const int length = 3 + static_cast<int>(random() % 20);
    for (int at = 0; at < length; ++at) text += letters[random() % letters.size()];
    // Now and then a run that the runaway patterns cannot end.
    if (random() % 60 == 0) text = std::string(40, "ax"[random() % 2]) + "!" + text;
    titleTexts.push_back(text);
  }
  titleTexts.push_back("Pozar hali na \"meczu\"");
  titleTexts.push_back("Zamach i sport");
  titleTexts.push_back(kHostileA);
  titleTexts.push_back(kHostileX);
  const std::vector<PreviewTitle> titles = Titles(titleTexts);

  int compared = 0;
  int comparedWithRunaway = 0;
  for (const bool showExcluded : {false, true}) {
    KeywordPreview preview(KeywordListsOf({{{"pozar"}, {}, {"hal"}, {}, {"sport"}}}), titles,
                           showExcluded);
    for (int edit = 0; edit < 300; ++edit) {
      const std::size_t list = random() % kKeywordListCount;
      const std::size_t rows = preview.Keywords().lists[list].size();
      const std::string word = words[random() % words.size()];
      // Two of five outcomes insert, so the lists tend to grow. Polish letters are switched about
      // once in fifty steps.
      switch (random() % 5) {
        case 0:
        case 1:
          // rows + 1 places are possible, since a pattern may also go after the last one.
          preview.InsertPattern({list, rows == 0 ? 0 : random() % (rows + 1)}, word);
          break;
        case 2:
          if (rows > 0) preview.SetPattern({list, random() % rows}, word);
          break;
        case 3:
          // Broken patterns go again soon, so that most steps can be checked by the classifier.
          if (const auto broken = preview.FirstError()) {
            preview.RemovePattern(*broken);
          } else if (rows > 0) {
            preview.RemovePattern({list, random() % rows});
          }
          break;
        default:
          if (random() % 10 == 0) preview.SetPolishLetters(!preview.Keywords().polishLetters);
      }
      // Gets the same lists but none of the edit history, so any difference means that an edit
      // left something out of date in the long-lived preview.
      KeywordPreview fresh(preview.Keywords(), titles, showExcluded);
      for (std::size_t title = 0; title < titles.size(); ++title) {
        ASSERT_EQ(preview.Verdict(title), fresh.Verdict(title)) << edit << ": " << title;
      }
      bool runaway = false;
      for (std::size_t each = 0; each < kKeywordListCount; ++each) {
        for (std::size_t row = 0; row < preview.Keywords().lists[each].size(); ++row) {
          ASSERT_EQ(preview.Report({each, row}), fresh.Report({each, row})) << edit;
          runaway = runaway || preview.Report({each, row}).runaway;
        }
      }
      // The comparison with the fresh preview has already run for this step. The classifier is
      // built only from lists in which every pattern compiles.
      if (!preview.Savable()) continue;
      ++compared;
      comparedWithRunaway += runaway ? 1 : 0;
      Classifier classifier(preview.Keywords());
      for (std::size_t title = 0; title < titles.size(); ++title) {
        ASSERT_EQ(preview.Verdict(title).level,
                  classifier.Classify(titles[title].title, showExcluded))
            << edit << ": " << titles[title].title;
      }
    }
  }
  // Guards against a test that passes by skipping: more than half of the 600 steps must have
  // reached the classifier.
  EXPECT_GT(compared, 300);             // most steps leave lists the classifier can take
  EXPECT_GT(comparedWithRunaway, 150);  // many of them with a pattern that gave up on some title
}

// Text chosen in a title becomes a pattern that matches just that text.
TEST(KeywordPreviewTest, ChosenTextBecomesAPatternForItselfAlone) {
  // Full of characters with a meaning in patterns, which LiteralPattern has to make stand for
  // themselves.
  const std::vector<std::string> texts = {"C++ (nowy) [test] 3.5$?", "a|b ^x* {2} #1 \\d",
                                          Win1250("Żółć…")};
  for (const std::string& text : texts) {
    KeywordPreview preview(KeywordListsOf({{{}, {}, {}, {LiteralPattern(text)}, {}}}),
                           Titles({"Tytuł: " + text + " i dalej", "C+ nowy test 345"}), false);
    EXPECT_TRUE(preview.Savable()) << text;
    EXPECT_EQ(preview.Verdict(0).level, 4) << text;
    // The match must be exactly as long as the chosen text, so a character that still acted as an
    // operator would show here.
    EXPECT_EQ(preview.Verdict(0).matchEnd - preview.Verdict(0).matchStart, text.size()) << text;
    // The second title is close to the first text without its special characters and must not
    // match.
    EXPECT_EQ(preview.Verdict(1).level, 0) << text;
  }
}

}  // namespace
}  // namespace tekvino
