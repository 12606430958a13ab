// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/DeclinedLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tekvino {
namespace {

using Reason = DeclinedLine::Reason;

// Checks how DescribeDeclinedLines splits its message. A single line is told in the text and
// leaves the details empty; a long list is cut in the text and given whole in the details.
TEST(DeclinedLinesTest, OneLineIsToldAloneAndManyLinesLeaveTheRestToTheDetails) {
  const DeclinedLinesMessage one =
      DescribeDeclinedLines({{"kr\xF3tki", Reason::kTooShort, {}}});  // Windows-1250
  // The byte F3 must come out as ó, so the line is decoded before it is quoted.
  EXPECT_EQ(one.text.toStdString(),
            "Nie dodano wiersza:\n„krótki” – za krótki, by był adresem kanału");
  EXPECT_TRUE(one.details.isEmpty());

  std::vector<DeclinedLine> lines;
  // Of feed0 to feed13 the text names twelve, up to feed11, and counts 14 - 12 = 2 more.
  for (int i = 0; i < 14; ++i) {
    lines.push_back({"http://feed" + std::to_string(i) + ".example.pl/rss", Reason::kListFull, {}});
  }
  const DeclinedLinesMessage many = DescribeDeclinedLines(lines);
  EXPECT_TRUE(many.text.startsWith(QString::fromUtf8("Nie dodano wierszy:\n„http://feed0.")));
  EXPECT_TRUE(many.text.contains(QString::fromUtf8("„http://feed11.")));
  EXPECT_FALSE(many.text.contains(QString::fromUtf8("„http://feed12.")));
  EXPECT_TRUE(many.text.endsWith(QString::fromUtf8("\n… i 2 innych (wszystkie w szczegółach)")))
      << many.text.toStdString();
  // Fourteen lines have 13 breaks between them, with none at the end.
  EXPECT_EQ(many.details.count(QLatin1Char('\n')), 13);
  EXPECT_TRUE(
      many.details.contains(QString::fromUtf8("„http://feed13.example.pl/rss” – lista ma "
                                              "już 255 kanałów")));
}

}  // namespace
}  // namespace tekvino
