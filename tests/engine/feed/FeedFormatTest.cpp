// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/FeedFormat.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tekvino {
namespace {

struct FormatCase {
  const char* name;
  const char* document;
  FeedFormat expected;
};

void PrintTo(const FormatCase& test, std::ostream* out) { *out << test.name; }

class FeedFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FeedFormatTest, TheRootElementDecides) {
  EXPECT_EQ(DetectFeedFormat(GetParam().document), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, FeedFormatTest,
    testing::Values(
        FormatCase{"Rss2", "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><item>",
                   FeedFormat::kRss},
        FormatCase{"AtomFeed",
                   "<?xml version=\"1.0\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">",
                   FeedFormat::kAtom},
        FormatCase{"PrefixedAtomFeed", "<atom:feed xmlns:atom=\"http://www.w3.org/2005/Atom\">",
                   FeedFormat::kAtom},
        FormatCase{"AtomAfterCommentAndStylesheet",
                   "<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.xsl\"?>"
                   "<!-- <rss> in a comment --><feed>",
                   FeedFormat::kAtom},
        FormatCase{"AtomAfterDoctype", "<!DOCTYPE feed>\r\n<feed\r\n xml:lang=\"pl\">",
                   FeedFormat::kAtom},
        FormatCase{"Rdf",
                   "<?xml version=\"1.0\"?><rdf:RDF xmlns:rdf=\"x\"><channel rdf:about=\"a\"/>"
                   "<item rdf:about=\"http://example.pl/1\">",
                   FeedFormat::kRss},
        FormatCase{"Atom03", "<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\">",
                   FeedFormat::kAtom},
        FormatCase{"RssMentioningAFeedElementInside", "<rss><channel><item><title>x</title><feed>",
                   FeedFormat::kRss},
        FormatCase{"FeedburnerNamespaceOnRss",
                   "<rss xmlns:feedburner=\"http://rssnamespace.org/feedburner/ext/1.0\">",
                   FeedFormat::kRss},
        FormatCase{"NoMarkup", "plain text, no feed", FeedFormat::kRss},
        FormatCase{"UnfinishedDeclaration", "<?xml version=\"1.0\"", FeedFormat::kRss},
        FormatCase{"HtmlPage", "<!DOCTYPE html><html><head>", FeedFormat::kRss}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
