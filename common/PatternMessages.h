// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/PatternError.h"
#include "engine/PatternGiveUp.h"

namespace tekvino {

// The first `shown` lines, a line each, then "… i N innych" for the rest, so that a message
// of them stays within the screen.
QString WithTheRest(const QStringList& lines, qsizetype shown);

// The patterns PCRE2 gave up on in a cycle: a first line, then where each of the first ten is
// and why, then how many more there are ("… i N innych", "… and N more"). Long patterns are
// cut. The program tells it in Polish; tekvino-cli in English.
QString DescribeGiveUps(const std::vector<PatternGiveUp>& giveUps);
QString DescribeGiveUpsInEnglish(const std::vector<PatternGiveUp>& giveUps);

// Why a pattern cannot be used, in Polish: "pusty wzorzec", or "niepoprawne wyrażenie
// regularne" and why in Polish, or, for the errors that have no Polish words, with PCRE2's own
// English ones after it.
QString PatternProblem(bool empty, int pcreCode, const std::string& pcreMessage);
// PCRE2's own words, "PCRE2: missing closing parenthesis", for where there is room for them
// beside the Polish: a tooltip.
QString PcreWords(const std::string& pcreMessage);

// The message of a pattern that ended an update, in Polish: which pattern, where config.ini
// holds it, at which character it broke and why. PCRE2's English words are left out where the
// Polish says the same: a message box has no room aside for them. tekvino-cli tells
// PatternError::what().
QString DescribePatternError(const PatternError& error);

}  // namespace tekvino
