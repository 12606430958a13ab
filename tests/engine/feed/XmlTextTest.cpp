// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/XmlText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/Win1250Text.h"

namespace tekvino {
namespace {

// Checks the text helpers for XML and HTML: decoding character references, reducing markup to its
// text and finding an attribute's value. Expected text is written in UTF-8 here, while the helpers
// give windows-1250, so one side of a comparison with Polish letters is converted first.
struct ReferenceCase {
  const char* written;
  const char* decoded;  // UTF-8
};

void PrintTo(const ReferenceCase& test, std::ostream* out) { *out << test.written; }

class DecodeReferencesTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(DecodeReferencesTest, DecodesWhatNamesACharacterAndLeavesTheRest) {
  EXPECT_EQ(Utf8(DecodeReferences(GetParam().written, NamedReferences::kHtmlButAmpAndQuot)),
            GetParam().decoded);
}

// A reference to a character windows-1250 lacks, or to no valid character, becomes a question
// mark. One that is unknown, malformed or without its semicolon stays as written. Names are
// case-sensitive: &Oacute; is decoded, &OACUTE; is not.
INSTANTIATE_TEST_SUITE_P(
    References, DecodeReferencesTest,
    testing::Values(ReferenceCase{"&#243; &#xF3; &#XF3; &oacute;", "ó ó ó ó"},
                    ReferenceCase{"&bdquo;tak&rdquo; &ndash; &hellip; &euro;", "„tak” – … €"},
                    ReferenceCase{"&lt;b&gt; &apos;", "<b> '"},
                    ReferenceCase{"&amp; &quot; stay for the title rules",
                                  "&amp; &quot; stay for the title rules"},
                    ReferenceCase{"&#9731; &#x1F600; &alpha;", "? ? ?"},
                    ReferenceCase{"&#0; &#xD800; &#99999999;", "? ? ?"},
                    ReferenceCase{"&nosuch; &#xZZ; &#; &oacute", "&nosuch; &#xZZ; &#; &oacute"},
                    ReferenceCase{"& &&#243; &#243;&", "& &ó ó&"},
                    ReferenceCase{"&Oacute;&OACUTE;", "Ó&OACUTE;"}));

TEST(XmlTextTest, TextContentIsWhatAnXmlReaderGives) {
  // The CDATA part comes through untouched, so its &amp; stays while the one outside becomes an
  // ampersand.
  EXPECT_EQ(TextContent("  <b>Gruby</b> &amp; <![CDATA[<surowy> &amp;]]> &#243;\n"),
            Win1250("Gruby & <surowy> &amp; ó"));
}

TEST(XmlTextTest, AttributesQuotedOrNotAndNamesWithoutRegardToCase) {
  const std::string attributes =
      " REL='alternate' href=\"http://a.pl/?x=1&amp;y=2\" hidden type=text";
  EXPECT_EQ(AttributeValue(attributes, "rel"), "alternate");
  // The value is returned still encoded; decoding is left to the caller.
  EXPECT_EQ(AttributeValue(attributes, "href"), "http://a.pl/?x=1&amp;y=2");
  EXPECT_EQ(AttributeValue(attributes, "type"), "text");
  EXPECT_EQ(AttributeValue(attributes, "title"), "");
}

}  // namespace
}  // namespace tekvino
