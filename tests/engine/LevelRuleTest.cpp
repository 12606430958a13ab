// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestPatterns.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

using Kind = PatternMatch::Kind;

// Answers about a title by pattern text (every other pattern finds nothing), recording the
// patterns the rule asked, in order.
struct TextAnswers {
  // Held by reference, so the rule must outlive the answers built on it.
  const LevelRule& rule;
  // A text missing from the map counts as kNone, so a test lists just the patterns that find
  // something or give up.
  std::map<std::string, Kind> kinds;
  // Tells which lists found nothing, as the preview does; the cycle's classifier cannot.
  bool listsKnown = false;
  // Has a default, as listsKnown does, so a test can build the struct from a rule and a map alone.
  // Answer adds to it; AnyFound does not.
  std::vector<std::string> asked = {};

  // Turns the place back into text through the rule's own lists, so a place that pointed at the
  // wrong row would show up as a wrong text in the record. The text is recorded before the lookup,
  // which keeps patterns that find nothing or give up in the record too.
  Kind Answer(PatternPlace place) {
    const std::string& text = rule.Pattern(place).text;
    asked.push_back(text);
    const auto found = kinds.find(text);
    return found == kinds.end() ? Kind::kNone : found->second;
  }
  // With listsKnown unset this says true for each list, so the rule has to ask the patterns one by
  // one. With it set, just kFound counts: a list whose patterns at best gave up is reported as
  // having found nothing.
  bool AnyFound(std::size_t list) const {
    return !listsKnown ||
           std::ranges::any_of(rule.Keywords().lists[list], [this](const PatternEntry& pattern) {
             const auto found = kinds.find(pattern.text);
             return found != kinds.end() && found->second == Kind::kFound;
           });
  }
};

// Keeps the outcome together with the texts asked on the way to it, so a test can check both from
// one call.
struct Asked {
  LevelDecision decision;
  std::vector<std::string> patterns;
};

// Builds new answers for each call, so the record starts empty and two calls never mix. The title
// can stay fixed because the answers depend on the pattern text alone.
Asked Ask(const LevelRule& rule, const std::map<std::string, Kind>& kinds,
          bool showExcluded = false, bool listsKnown = false) {
  TextAnswers answers{rule, kinds, listsKnown};
  const LevelDecision decision = rule.Decide("Tytul", showExcluded, answers);
  return {decision, answers.asked};
}

// The same texts twice: as they stand in the list, and in the order the rule should ask them.
struct OrderCase {
  const char* behaviour;
  std::vector<std::string> rows;  // UTF-8
  std::vector<std::string> tried;
};

class TryOrderTest : public testing::TestWithParam<OrderCase> {};

// With no answers given nothing matches, so the rule has to go through the whole list and the
// record shows its full order. Both sides are converted to Windows-1250 first, since the rule is
// given its patterns in that encoding.
TEST_P(TryOrderTest, TriesAListInPolishAlphabeticalOrderWhateverOrderItsRowsStandIn) {
  const OrderCase& row = GetParam();
  std::vector<std::string> rows;
  for (const std::string& text : row.rows) rows.push_back(Win1250(text));
  std::vector<std::string> tried;
  for (const std::string& text : row.tried) tried.push_back(Win1250(text));
  EXPECT_EQ(Ask(LevelRule(KeywordListsOf({{rows}})), {}).patterns, tried) << row.behaviour;
}

// Plain byte order would fail these rows: it puts "Beta" before "alfa", as capitals have lower
// codes. Polish order also puts "cyrk" before "ćma", because ć is a letter of its own after c,
// whatever follows it. The "Kot" row needs a stable sort, since its three texts compare as equal.
INSTANTIATE_TEST_SUITE_P(
    Rows, TryOrderTest,
    testing::Values(
        OrderCase{"letters without regard to case", {"Beta", "alfa"}, {"alfa", "Beta"}},
        OrderCase{"Polish letters in their places",
                  {"żuk", "Beta", "alfa", "ćma", "cyrk", "źle", "łza", "lato"},
                  {"alfa", "Beta", "cyrk", "ćma", "lato", "łza", "źle", "żuk"}},
        OrderCase{"equal but for case: row order", {"Kot", "KOT", "kot"}, {"Kot", "KOT", "kot"}},
        OrderCase{"blanks and punctuation before digits before letters",
                  {"a", "1", "\"", " o "},
                  {" o ", "\"", "1", "a"}},
        OrderCase{"an empty pattern first", {"x", ""}, {"", "x"}}));

// The expected decision holds the level and the place of the deciding pattern, which is empty when
// nothing matched.
struct DecisionCase {
  const char* behaviour;
  std::map<std::string, Kind> answers;
  bool showExcluded;
  std::vector<std::string> asked;
  LevelDecision decision;
};

class LevelRuleTest : public testing::TestWithParam<DecisionCase> {};

// Checks the exact questions as well as the result, so a rule that decided correctly but asked one
// pattern too many would fail. The last check compares the decision alone, because with the lists
// known fewer patterns are asked.
TEST_P(LevelRuleTest, AsksFromLevelFourDownAndNoFurtherThanTheDecisionNeeds) {
  const DecisionCase& row = GetParam();
  // The first four lists are levels 1 to 4, so a list's index is its level minus one: "a2" stands
  // at {1, 0} and gives level 2. The fifth list holds the exclusions.
  const LevelRule rule(KeywordListsOf({{{"a1", "b1"}, {"a2"}, {"a3"}, {"a4"}, {"w", "x"}}}));
  const Asked asked = Ask(rule, row.answers, row.showExcluded);
  EXPECT_EQ(asked.patterns, row.asked) << row.behaviour;
  EXPECT_EQ(asked.decision, row.decision) << row.behaviour;
  // Skipping the lists that found nothing changes nothing but the asking.
  EXPECT_EQ(Ask(rule, row.answers, row.showExcluded, true).decision, row.decision) << row.behaviour;
}

// The place {kExclusions, 1} is "x", the second row of the exclusion list.
constexpr std::size_t kExclusions = kExclusionList;

// Level 0 comes in two forms: with no place when no keyword matched, and with the exclusion's
// place when an exclusion took the title away. For "a3" and "x" found, the rule asks a4, then a3,
// which matches and ends the search for a level; then w, which finds nothing, and x, which gives
// {0, {kExclusions, 1}}. With excluded titles shown, the same path ends at 9 instead of 0.
INSTANTIATE_TEST_SUITE_P(Answers, LevelRuleTest,
                         testing::Values(DecisionCase{"nothing matches: no exclusion is asked",
                                                      {},
                                                      true,
                                                      {"a4", "a3", "a2", "a1", "b1"},
                                                      {0, std::nullopt}},
                                         DecisionCase{"the highest level that matches wins",
                                                      {{"a2", Kind::kFound}, {"a1", Kind::kFound}},
                                                      false,
                                                      {"a4", "a3", "a2", "w", "x"},
                                                      {2, PatternPlace{1, 0}}},
                                         DecisionCase{"the first in the list's order decides",
                                                      {{"a1", Kind::kFound}, {"b1", Kind::kFound}},
                                                      false,
                                                      {"a4", "a3", "a2", "a1", "w", "x"},
                                                      {1, PatternPlace{0, 0}}},
                                         DecisionCase{"an exclusion pulls a keyword title to 0",
                                                      {{"a3", Kind::kFound}, {"x", Kind::kFound}},
                                                      false,
                                                      {"a4", "a3", "w", "x"},
                                                      {0, PatternPlace{kExclusions, 1}}},
                                         DecisionCase{"or to 9 when excluded titles are shown",
                                                      {{"a3", Kind::kFound}, {"w", Kind::kFound}},
                                                      true,
                                                      {"a4", "a3", "w"},
                                                      {9, PatternPlace{kExclusions, 0}}},
                                         DecisionCase{"a keyword that gave up does not match",
                                                      {{"a4", Kind::kGaveUp}, {"a2", Kind::kFound}},
                                                      false,
                                                      {"a4", "a3", "a2", "w", "x"},
                                                      {2, PatternPlace{1, 0}}},
                                         DecisionCase{"an exclusion that gave up excludes nothing",
                                                      {{"a4", Kind::kFound}, {"w", Kind::kGaveUp}},
                                                      true,
                                                      {"a4", "w", "x"},
                                                      {4, PatternPlace{3, 0}}},
                                         DecisionCase{
                                             "one that gave up is asked again about the next",
                                             {{"a4", Kind::kGaveUp}, {"w", Kind::kGaveUp}},
                                             true,
                                             {"a4", "a3", "a2", "a1", "b1"},
                                             {0, std::nullopt}}));

// Both calls share one rule, so the second result shows that giving up leaves no trace in it: the
// same pattern first counts as no match and then gives level 4.
TEST(LevelRuleTest, AskedAgainAboutTheNextTitleAfterGivingUp) {
  const LevelRule rule(KeywordListsOf({{{}, {}, {}, {"a4"}, {}}}));
  EXPECT_EQ(Ask(rule, {{"a4", Kind::kGaveUp}}).decision.level, 0);
  EXPECT_EQ(Ask(rule, {{"a4", Kind::kFound}}).decision.level, 4);
}

// List 4 is skipped although "a4" is there, because giving up is not finding. Lists 3 and 2 have
// no answer at all, so the first list asked is list 1, where "a1" fails and "b1" decides at {0,
// 1}. The exclusions are skipped as well, since "x" merely gave up.
TEST(LevelRuleTest, AsksNoPatternOfAListKnownToHaveFoundNothing) {
  const LevelRule rule(KeywordListsOf({{{"a1", "b1"}, {"a2"}, {"a3"}, {"a4"}, {"w", "x"}}}));
  const std::map<std::string, Kind> kinds = {
      {"a4", Kind::kGaveUp}, {"b1", Kind::kFound}, {"x", Kind::kGaveUp}};
  EXPECT_EQ(Ask(rule, kinds, false, true).patterns, (std::vector<std::string>{"a1", "b1"}));
  EXPECT_EQ(Ask(rule, kinds, false, true).decision, (LevelDecision{1, PatternPlace{0, 1}}));
}

// The keyword lists are empty, so the result rests on the exclusions alone, with no keyword match
// needed first.
TEST(LevelRuleTest, TellsWhetherAnExclusionWouldTakeTheTitleAway) {
  const LevelRule rule(KeywordListsOf({{{}, {}, {}, {}, {"\"", "x"}}}));
  // The answers ignore the title, so where the title makes a difference below, it is the rule
  // itself that looks at its text.
  const auto excluded = [&rule](std::string_view title, std::map<std::string, Kind> kinds) {
    TextAnswers answers{rule, std::move(kinds)};
    return rule.ExcludedAnyway(title, answers);
  };
  EXPECT_TRUE(excluded("Tytul x", {{"x", Kind::kFound}}));
  EXPECT_FALSE(excluded("Tytul x", {{"x", Kind::kGaveUp}}));
  EXPECT_FALSE(excluded("Tytul", {}));
  // A short quoted name at the end keeps the title, and no later exclusion is asked.
  EXPECT_FALSE(excluded("Tytul o \"Orlen\"", {{"\"", Kind::kFound}, {"x", Kind::kFound}}));
  // The quotation mark is found here too, but the quoted words open the title and more text
  // follows, so the exclusion holds.
  EXPECT_TRUE(excluded("\"Nie ma zgody\", mowi x", {{"\"", Kind::kFound}}));
}

// Rows and asking order are kept apart. Inserting at {3, 2}, one past the last row, gives b, d, a;
// setting {3, 1} gives b, c, a; the rule still asks a, b, c.
TEST(LevelRuleTest, TriesEditedListsInTheirNewOrderNamedAsTheyAreSaved) {
  LevelRule rule(KeywordListsOf({{{}, {}, {}, {"b", "d"}, {}}}));
  rule.InsertPattern({3, 2}, "a");
  rule.SetPattern({3, 1}, "c");
  EXPECT_EQ(Ask(rule, {}).patterns, (std::vector<std::string>{"a", "b", "c"}));
  // Removing the first row moves the others up, and their keys must follow: "a" goes from row 2 to
  // row 1 and is now named "1", leaving no gap in the numbering.
  rule.RemovePattern({3, 0});
  EXPECT_EQ(rule.Keywords().lists[3],
            (std::vector<PatternEntry>{{"c", "alert4", "0"}, {"a", "alert4", "1"}}));
  // The place names the row and not the turn: "a" is asked before "c", yet "c" is reported at row
  // 0.
  EXPECT_EQ(Ask(rule, {{"c", Kind::kFound}}).decision, (LevelDecision{4, PatternPlace{3, 0}}));
}

}  // namespace
}  // namespace tekvino
