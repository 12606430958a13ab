// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/FeedFormat.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tekvino {
namespace {

// Checks that DetectFeedFormat goes by the root element: a feed element, with or without a prefix,
// means Atom, and the other documents here give kRss. Declarations, stylesheet instructions,
// comments and a DOCTYPE before the root are passed over, so a tag written inside a comment does
// not count. One parameterised test compares the result for each case.
struct FeedFormatCase {
  const char* name;
  const char* document;
  FeedFormat expected;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// FeedFormatCase; otherwise a failure would show the raw bytes of the struct.
void PrintTo(const FeedFormatCase& test, std::ostream* out) { *out << test.name; }

class FeedFormatTest : public testing::TestWithParam<FeedFormatCase> {};

TEST_P(FeedFormatTest, TheRootElementDecides) {
  EXPECT_EQ(DetectFeedFormat(GetParam().document), GetParam().expected);
}

// The last three cases show that kRss is also the answer for plain text, an unfinished declaration
// and a web page, so it is no proof that the document is a feed. The names become part of the test
// names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Documents, FeedFormatTest,
    testing::Values(
        FeedFormatCase{"Rss2", "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><item>",
                       FeedFormat::kRss},
        FeedFormatCase{"AtomFeed",
                       "<?xml version=\"1.0\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">",
                       FeedFormat::kAtom},
        FeedFormatCase{"PrefixedAtomFeed", "<atom:feed xmlns:atom=\"http://www.w3.org/2005/Atom\">",
                       FeedFormat::kAtom},
        FeedFormatCase{"AtomAfterCommentAndStylesheet",
                       "<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.xsl\"?>"
                       "<!-- <rss> in a comment --><feed>",
                       FeedFormat::kAtom},
        FeedFormatCase{"AtomAfterDoctype", "<!DOCTYPE feed>\r\n<feed\r\n xml:lang=\"pl\">",
                       FeedFormat::kAtom},
        FeedFormatCase{"Rdf",
                       "<?xml version=\"1.0\"?><rdf:RDF xmlns:rdf=\"x\"><channel rdf:about=\"a\"/>"
                       "<item rdf:about=\"http://example.pl/1\">",
                       FeedFormat::kRss},
        FeedFormatCase{"Atom03", "<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\">",
                       FeedFormat::kAtom},
        FeedFormatCase{"RssMentioningAFeedElementInside",
                       "<rss><channel><item><title>x</title><feed>", FeedFormat::kRss},
        FeedFormatCase{"FeedburnerNamespaceOnRss",
                       "<rss xmlns:feedburner=\"http://rssnamespace.org/feedburner/ext/1.0\">",
                       FeedFormat::kRss},
        FeedFormatCase{"NoMarkup", "plain text, no feed", FeedFormat::kRss},
        FeedFormatCase{"UnfinishedDeclaration", "<?xml version=\"1.0\"", FeedFormat::kRss},
        FeedFormatCase{"HtmlPage", "<!DOCTYPE html><html><head>", FeedFormat::kRss}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
