// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/NewsCorpus.h"

#include <array>
#include <string_view>

#include "tests/support/TestPatterns.h"
#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// ---- titles -------------------------------------------------------------------------------

const std::vector<std::string_view> kSubjects = {
    "Premier",           "Prezydent",          "Minister finansów",  "Rzecznik rządu",
    "Marszałek Sejmu",   "Prezes NBP",         "Prezydent Gdańska",  "Policja",
    "Straż pożarna",     "Sąd Najwyższy",      "Komisja Europejska", "Związkowcy z Solidarności",
    "Lekarze rezydenci", "Rolnicy z Podlasia", "Nauczyciele",        "Opozycja"};

// Title puts one space between subject and predicate, so these entries carry no blank of their own
// at either end.
const std::vector<std::string_view> kPredicates = {
    "zapowiada zmiany w podatkach od przyszłego roku",
    "ostrzega przed podwyżkami cen prądu i gazu",
    "spotkał się z przedstawicielami samorządów",
    "komentuje wyniki sondażu poparcia dla partii",
    "przedstawił projekt budżetu na 2013 rok",
    "apeluje o spokój po zamieszkach w centrum miasta",
    "chce zmian w ustawie o służbie zdrowia",
    "zapowiada kontrolę w spółkach skarbu państwa",
    "odpowiada na krytykę ze strony ekonomistów",
    "nie wyklucza przyspieszonych wyborów"};

// Title appends a tail with nothing in between, so a tail that needs a blank or punctuation before
// it brings its own. The one with quotation marks also matches the first exclusion pattern, `"`.
const std::vector<std::string_view> kTails = {"",
                                              " w Warszawie",
                                              " w Krakowie",
                                              ": \"To nie koniec\"",
                                              " - relacja na żywo",
                                              " we Wrocławiu",
                                              ". Zobacz wideo"};

// Between them these reach different lists of kStems: "RPP" matches level 2, "stan alarmowy" level
// 3 and "tsunami" level 4, while the Legia match runs into the exclusions.
const std::vector<std::string_view> kEvents = {
    "Pożar kamienicy w Łodzi, ewakuowano 30 mieszkańców",
    "Wypadek na autostradzie A4 pod Wrocławiem, trasa zablokowana",
    "Trzęsienie ziemi w Japonii, ogłoszono alarm tsunami",
    "Kurs franka szwajcarskiego najwyższy od roku",
    "Wybuch gazu w bloku w Katowicach, są ranni",
    "Powódź na południu kraju, stan alarmowy przekroczony w 12 miejscach",
    "RPP pozostawiła stopy procentowe bez zmian",
    "Legia przegrała z Lechem 1:2 w meczu na szczycie Ekstraklasy",
    "Strajk w kopalni Wujek trwa trzeci dzień",
    "Huragan nad Pomorzem zerwał dachy w kilkunastu miejscowościach"};

// ---- patterns -----------------------------------------------------------------------------

const std::vector<std::string_view> kPlaces = {
    "Warszaw",    "Krak(ów|owie)", "(Łódź|Łodzi)", "Wrocław",     "Pozna(ń|niu)", "Gda(ń|n)sk",
    "Szczecin",   "Bydgoszcz",     "Lublin",       "Katowic",     "Białymstoku",  "Gdyni",
    "Częstochow", "Radom",         "Sosnowc",      "Toru(ń|niu)", "Kielc",        "Rzesz(ów|owie)",
    "Gliwic",     "Zabrz",         "Olsztyn",      "Opol"};

// The row number is the list number that KeywordPatterns takes. Alternatives stay inside
// parentheses because KeywordPatterns appends more text to a stem: a bare | would split the joined
// pattern in two. In Windows-1250 ę is a single byte, so a class such as [aię] holds one byte per
// letter.
const std::vector<std::vector<std::string_view>> kStems = {
    // level 1: people and institutions
    {"\\bTusk\\w*", "Kaczy(ń|n)sk\\w+", "\\bpremier\\w*", "\\bprezydent\\w*", "\\bSejm\\w*",
     "\\bSenat\\w*", "\\bminist(er|r)\\w*", "Komisj\\w+ Europejsk\\w+", "\\bNATO\\b",
     "\\bTrybuna(ł|l)\\w*"},
    // level 2: economy
    {"kurs (franka|euro|dolara)", "stop(y|a) procentow\\w+", "\\bRPP\\b", "\\bNBP\\b",
     "inflacj\\w+", "podwy(ż|z)k\\w+ cen", "\\bstrajk\\w*", "\\bbezrobo\\w+", "\\bGPW\\b",
     "\\bVAT\\b"},
    // level 3: accidents and disasters
    {"\\bpo(ż|z)ar\\w*", "\\bpowod(ź|z|zi)\\w*", "\\bewakuo?w?\\w+", "stan alarmow\\w+",
     "\\bhuragan\\w*", "wypad(ek|ku) (autobusu|pociągu)", "\\bkatastrof\\w+", "\\bwichur\\w*",
     "\\bpodtopi\\w+", "\\bzawali\\w+"},
    // level 4: critical
    {"\\bzamach\\w*", "\\bwybuch\\w*", "trz(ę|e)sieni[ae] ziemi", "\\btsunami\\b",
     "\\bzestrzel\\w+", "atak terrorystyczn\\w+", "\\bzakładni\\w+", "stan wojenn\\w+",
     "\\bofiar(a|y) śmierteln\\w+", "\\bskażeni\\w+"},
    // exclusions
    {"\"", "\\bmecz\\w*", "\\bpiłk\\w+", "Ekstraklas\\w+", "\\bLegi[aię]\\b", "\\bhoroskop\\w*",
     "\\bserial\\w*", "\\bplotk\\w+", "\\bćwicze(ń|nia)\\b", "\\bgr(a|y) komputerow\\w+"}};

}  // namespace

// The title depends on item alone, so runs classify the same text. Item 23 takes subject 23 % 16 =
// 7, predicate 23 / 16 = 1 and tail 23 / 7 = 3: Policja ostrzega przed podwyżkami cen prądu i
// gazu: "To nie koniec".
std::string Title(int item) {
  // Item 56 gives event 56 / 8 = 7; the ten events come round again after 80 items.
  if (item % 8 == 0) return Win1250(kEvents[(item / 8) % kEvents.size()]);
  const std::size_t s = item % kSubjects.size();
  // Moves on once per full round of subjects, so a subject meets another predicate 16 items later.
  const std::size_t p = (item / kSubjects.size()) % kPredicates.size();
  // Sevens are out of step with the 16 subjects, so the sequence of titles repeats only after 7840
  // items.
  const std::size_t t = (item / 7) % kTails.size();
  return Win1250(std::string(kSubjects[s]) + " " + std::string(kPredicates[p]) +
                 std::string(kTails[t]));
}

// The list number is not checked and must be a row of kStems. With ten stems and 22 places there
// are 10 + 220 = 230 different patterns; a larger count repeats the narrowed ones.
std::vector<std::string> KeywordPatterns(std::size_t list, std::size_t count) {
  const auto& stems = kStems[list];
  std::vector<std::string> patterns;
  // Each pass adds exactly one pattern, so i is also the position in the result, and a count of 0
  // gives an empty list.
  for (std::size_t i = 0; patterns.size() < count; ++i) {
    if (i < stems.size()) {
      patterns.push_back(Win1250(stems[i]));
    } else {
      // For i = 33, k is 23: stem 3 with place 23 / 10 = 2, so list 0 gives
      // `\bprezydent\w*.{0,40}\b(Łódź|Łodzi)\w*`. All stems are paired with one place before the
      // next place starts.
      const std::size_t k = i - stems.size();
      patterns.push_back(Win1250(std::string(stems[k % stems.size()]) + ".{0,40}\\b" +
                                 std::string(kPlaces[(k / stems.size()) % kPlaces.size()]) +
                                 "\\w*"));
    }
  }
  return patterns;
}

KeywordLists Patterns(std::size_t perList) {
  // The position in the array is the list number, so kStems needs at least kKeywordListCount rows.
  std::array<std::vector<std::string>, kKeywordListCount> texts;
  for (std::size_t list = 0; list < kKeywordListCount; ++list) {
    texts[list] = KeywordPatterns(list, perList);
  }
  return KeywordListsOf(texts);
}

}  // namespace tekvino
