// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DateLayouts.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/PatternList.h"

namespace tekvino {
namespace {

// Tried in this order; the first match decides, so "11-03-15 10:00" reads day first.
constexpr std::array<DateLayout, 17> kLayouts{{
    {R"(^[0-3]\d.[01]\d.20\d\d\s[0-2]\d:[0-5]\d$)", "DD-MM-YYYY HH:NN"},
    {R"(^[0-3]\d.[01]\d.\d\d\s[0-2]\d:[0-5]\d$)", "DD-MM-YY HH:NN"},
    {R"(^[0-3]\d.(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec).\d\d\s[0-2]\d:[0-5]\d$)",
     "DD-MMMM-YY HH:NN"},
    {R"(^[0-3]\d.(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec).20\d\d\s[0-2]\d:[0-5]\d$)",
     "DD-MMMM-YYYY HH:NN"},
    {R"(^20\d\d.[01]\d.[0-3]\d\s[0-2]\d:[0-5]\d$)", "YYYY-MM-DD HH:NN"},
    {R"(^\d\d.[01]\d.[0-3]\d\s[0-2]\d:[0-5]\d$)", "YY-MM-DD HH:NN"},
    {R"(^\d\d.(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec).[0-3]\d\s[0-2]\d:[0-5]\d$)",
     "YY-MMMM-DD HH:NN"},
    {R"(^20\d\d.(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec).[0-3]\d\s[0-2]\d:[0-5]\d$)",
     "YYYY-MMMM-DD HH:NN"},
    {R"(^[0-3]\d.[01]\d.20\d\d$)", "DD-MM-YYYY"},
    {R"(^[0-3]\d.[01]\d.\d\d$)", "DD-MM-YY"},
    {R"(^[0-3]\d.(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec).\d\d$)", "DD-MMMM-YY"},
    {R"(^[0-3]\d.(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec).20\d\d$)", "DD-MMMM-YYYY"},
    {R"(^20\d\d.[01]\d.[0-3]\d$)", "YYYY-MM-DD"},
    {R"(^\d\d.[01]\d.[0-3]\d$)", "YY-MM-DD"},
    {R"(^\d\d.(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec).[0-3]\d$)", "YY-MMMM-DD"},
    {R"(^20\d\d.(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec).[0-3]\d$)", "YYYY-MMMM-DD"},
    {R"(^\d.(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec).20\d\d\s[0-2]\d:[0-5]\d$)",
     "DD-MMMM-YYYY HH:NN", true},
}};

// The date layouts, compiled once for the process with the same rules as the keyword
// patterns.
PatternList& Layouts() {
  // Built on the first call and then kept. The patterns must go in in the order of kLayouts,
  // because the index of a match is used as a row number there.
  static PatternList layouts = [] {
    std::vector<PatternEntry> patterns;
    for (const DateLayout& layout : kLayouts) patterns.push_back({.text = layout.pattern});
    // The layouts hold only ASCII letters, so Polish folding is not needed: "mar", "Mar" and "MAR"
    // all fit.
    return PatternList(std::move(patterns), false);
  }();
  return layouts;
}

}  // namespace

std::optional<DateLayout> DateLayoutOf(std::string_view text) {
  // The patterns are anchored at both ends, so a time with seconds fits none of them. "2011-03-15
  // 10:00" fails the day-first rows, since "1-" is no month, and stops at the fifth row, index 4.
  const std::optional<std::size_t> matched = Layouts().FirstMatch(text);
  if (!matched) return std::nullopt;
  // The copy stays valid after the call, as its pattern and format point to string literals.
  return kLayouts[*matched];
}

}  // namespace tekvino
