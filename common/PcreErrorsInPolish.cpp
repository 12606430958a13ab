// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PcreErrorsInPolish.h"

#include <pcre2.h>

#include <utility>

namespace tekvino {

// Finds the Polish words for a PCRE2 compile error by going through a short table until the code
// matches. A code that is not in it gives an empty result, on which PatternProblem shows PCRE2's
// English message instead.
std::optional<QString> PcreErrorInPolish(int errorCode) {
  // The words are phrases without a capital or a full stop, because PatternProblem puts them after
  // a colon: "(abc" ends as "niepoprawne wyrażenie regularne: brak nawiasu zamykającego „)”". The
  // table is static and holds plain literals, so a QString is made only for the entry found.
  static const std::pair<int, const char*> kWords[] = {
      {PCRE2_ERROR_MISSING_CLOSING_PARENTHESIS, "brak nawiasu zamykającego „)”"},
      {PCRE2_ERROR_UNMATCHED_CLOSING_PARENTHESIS, "nawias „)” bez nawiasu otwierającego"},
      {PCRE2_ERROR_MISSING_SQUARE_BRACKET, "brak nawiasu „]” zamykającego klasę znaków"},
      {PCRE2_ERROR_QUANTIFIER_INVALID, "powtórzenie „*”, „+”, „?” lub „{}” nie ma czego powtarzać"},
      {PCRE2_ERROR_END_BACKSLASH, "znak „\\” na końcu wzorca"},
      {PCRE2_ERROR_CLASS_RANGE_ORDER, "odwrócony zakres w klasie znaków, np. [z-a]"},
      {PCRE2_ERROR_UNKNOWN_ESCAPE, "nieznany znak po „\\”"},
      {PCRE2_ERROR_LOOKBEHIND_NOT_FIXED_LENGTH, "„(?<=…)” i „(?<!…)” muszą mieć stałą długość"},
      {PCRE2_ERROR_INVALID_AFTER_PARENS_QUERY, "nieznany znak po „(?” lub „(?-”"},
      {PCRE2_ERROR_UNRECOGNIZED_AFTER_QUERY_P, "nieznany znak po „(?P”"},
      {PCRE2_ERROR_QUANTIFIER_OUT_OF_ORDER, "odwrócone liczby w „{}”, np. {5,2}"},
      {PCRE2_ERROR_QUANTIFIER_TOO_BIG, "za duża liczba w „{}”"},
      {PCRE2_ERROR_ESCAPE_INVALID_IN_CLASS, "tego znaku po „\\” nie może być w klasie znaków"},
      {PCRE2_ERROR_CLASS_INVALID_RANGE, "niepoprawny zakres w klasie znaków"},
      {PCRE2_ERROR_POSIX_CLASS_NOT_IN_CLASS,
       "klasa POSIX, np. [:alpha:], może stać tylko w nawiasach „[ ]”"},
      {PCRE2_ERROR_UNKNOWN_POSIX_CLASS, "nieznana nazwa klasy POSIX"},
      {PCRE2_ERROR_BAD_SUBPATTERN_REFERENCE, "odwołanie do grupy, której nie ma"},
      {PCRE2_ERROR_MISSING_COMMENT_CLOSING, "brak nawiasu „)” po komentarzu „(?#”"},
  };
  for (const auto& [code, words] : kWords) {
    if (code == errorCode) return QString::fromUtf8(words);
  }
  // PCRE2 numbers its matching errors below zero and its compile errors above, so a matching
  // error's code also ends here.
  return std::nullopt;
}

}  // namespace tekvino
