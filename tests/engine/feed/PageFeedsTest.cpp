// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/PageFeeds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tekvino {
namespace {

// Checks how feeds are found from a web page: AdvertisedFeeds lists the addresses of its alternate
// feed links, and IsWebPage tells a page from a feed or plain text. Each function has a table of
// documents and a parameterized test that compares its result with the table's. The pages are
// deliberately untidy, with unquoted attributes, mixed case and unclosed tags, as neither function
// may depend on well-formed markup.
struct PageCase {
  const char* name;
  const char* page;
  std::vector<std::string> feeds;
};

void PrintTo(const PageCase& test, std::ostream* out) { *out << test.name; }

class AdvertisedFeedsTest : public testing::TestWithParam<PageCase> {};

TEST_P(AdvertisedFeedsTest, GivesTheAlternateFeedLinksInPageOrder) {
  // Comparing the lists whole checks the page order too, and that no other link slips in.
  EXPECT_EQ(AdvertisedFeeds(GetParam().page), GetParam().feeds);
}

// Addresses come back as the page writes them, so "/feed.xml" stays relative; only references such
// as &amp; are decoded. The rel value is a list of words: "feed alternate" matches, while
// "alternative" does not, and an element named linked is no link.
INSTANTIATE_TEST_SUITE_P(
    Pages, AdvertisedFeedsTest,
    testing::Values(
        PageCase{"RssLink",
                 "<html><head><link rel=\"alternate\" type=\"application/rss+xml\" "
                 "title=\"Wpisy\" href=\"/feed.xml\"></head></html>",
                 {"/feed.xml"}},
        PageCase{"AtomLinkSelfClosedAnyCase",
                 "<HTML><HEAD><LINK REL=alternate TYPE='Application/Atom+XML' "
                 "HREF='https://example.pl/atom'/></HEAD>",
                 {"https://example.pl/atom"}},
        PageCase{"SeveralInPageOrder",
                 "<link rel=\"alternate\" type=\"application/atom+xml\" href=\"a.atom\">"
                 "<link rel=\"stylesheet\" href=\"s.css\">"
                 "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"b.rss\">",
                 {"a.atom", "b.rss"}},
        PageCase{"RelAmongOthersAndAmpersandDecoded",
                 "<link\n  type=\"application/rss+xml\"\n  rel=\"feed alternate\"\n"
                 "  href=\"/rss?kat=1&amp;typ=2\">",
                 {"/rss?kat=1&typ=2"}},
        PageCase{"OtherTypesAndRelsIgnored",
                 "<link rel=\"alternate\" type=\"text/html\" hreflang=\"en\" href=\"/en\">"
                 "<link rel=\"alternative\" type=\"application/rss+xml\" href=\"/x\">"
                 "<link rel=\"icon\" type=\"application/rss+xml\" href=\"/y\">"
                 "<linked rel=\"alternate\" type=\"application/rss+xml\" href=\"/z\">",
                 {}},
        PageCase{"WithoutHrefIgnored", "<link rel=\"alternate\" type=\"application/rss+xml\">", {}},
        PageCase{"UnclosedTagStillRead",
                 "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/last\"",
                 {"/last"}},
        PageCase{"NoLinks", "<html><body>Nic tu nie ma</body></html>", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WebPageCase {
  const char* document;
  bool isPage;
};

class IsWebPageTest : public testing::TestWithParam<WebPageCase> {};

TEST_P(IsWebPageTest, TheRootElementDecides) {
  // The document is added to the message because WebPageCase has no PrintTo and its cases have no
  // names.
  EXPECT_EQ(IsWebPage(GetParam().document), GetParam().isPage) << GetParam().document;
}

// A doctype, a comment or an XML declaration before the root is passed over, and the root's case
// does not matter. The documents stop after the first tags, so the answer cannot depend on a
// closing one. Plain text has no root and is no page.
INSTANTIATE_TEST_SUITE_P(
    Documents, IsWebPageTest,
    testing::Values(WebPageCase{"<!DOCTYPE html>\n<html lang=\"pl\"><head>", true},
                    WebPageCase{"<!-- komentarz --><HTML>", true},
                    WebPageCase{"<?xml version=\"1.0\"?><rss version=\"2.0\">", false},
                    WebPageCase{"<feed xmlns=\"http://www.w3.org/2005/Atom\">", false},
                    WebPageCase{"zwykły tekst", false}));

}  // namespace
}  // namespace tekvino
