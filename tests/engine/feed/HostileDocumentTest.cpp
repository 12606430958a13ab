// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "engine/feed/FeedReader.h"

namespace tekvino {
namespace {

// Gives ReadFeed documents that are very deep, very large or full of entities, and checks that it
// still returns exactly the item it should. The parameterized tests put a hostile part between the
// head and tail of a format, so the good item comes first and must survive whatever the reader
// does with the rest. They run once per entry of kFormats, through the instantiation at the end.
// The entity tests need a DOCTYPE before the root element, so they build whole documents
// themselves and run once.
constexpr std::string_view kHostileAddress = "http://example.pl/feed";
constexpr std::size_t kLargestBody = 8 * 1024 * 1024;

// A feed of each format with one good item before the hostile part, and its closing after.
struct Format {
  const char* name;
  std::string head;
  std::string tail;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Format.
void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

// All formats carry the same link in their good item, which lets one helper check them all.
const Format kFormats[] = {
    {"Rss2",
     "<rss><channel><item><title>Dobra wiadomosc przed</title>"
     "<link>http://example.pl/good/1</link></item>",
     "</channel></rss>"},
    {"Rss1",
     "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
     "xmlns=\"http://purl.org/rss/1.0/\"><item rdf:about=\"x\"><title>Dobra wiadomosc przed</title>"
     "<link>http://example.pl/good/1</link></item>",
     "</rdf:RDF>"},
    {"Atom",
     "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>Dobra wiadomosc przed</title>"
     "<link href=\"http://example.pl/good/1\"/></entry>",
     "</feed>"},
};

class HostileDocumentTest : public testing::TestWithParam<Format> {
 protected:
  // The good item is read whatever follows it, and nothing else is.
  static void ExpectOnlyTheGoodItem(const std::string& hostile) {
    const FeedReading reading =
        ReadFeed(GetParam().head + hostile + GetParam().tail, kHostileAddress);
    // A failed ASSERT leaves only this helper, not the test that called it; it is here to guard
    // the index below.
    ASSERT_EQ(reading.items.size(), 1U);
    EXPECT_EQ(reading.items[0].link, "http://example.pl/good/1");
  }
};

TEST_P(HostileDocumentTest, NestingAHundredThousandLevelsDeep) {
  std::string nested;
  for (int i = 0; i < 100'000; ++i) nested += "<a>";
  for (int i = 0; i < 100'000; ++i) nested += "</a>";
  ExpectOnlyTheGoodItem(nested);
  // Half of the 700,000 characters is 350,000: all 100,000 opening tags and 12,500 closing ones,
  // so 87,500 elements are still open when the tail arrives.
  ExpectOnlyTheGoodItem(std::string(nested.substr(0, nested.size() / 2)));
}

// A base on every element, under a long one: nothing is resolved that no link asks for.
TEST_P(HostileDocumentTest, ABaseOnEveryElement) {
  // Resolving every base at once would copy these 4000 letters for each of some 440,000 elements,
  // well over a billion characters.
  std::string hostile = "<x xml:base=\"http://example.pl/" + std::string(4000, 'a') + "/\">";
  const std::size_t size = kLargestBody - GetParam().head.size() - GetParam().tail.size() - 10;
  while (hostile.size() < size) hostile += "<y xml:base=\"b/\"><z xml:base=\"c\"/></y>";
  ExpectOnlyTheGoodItem(hostile + "</x>");
}

TEST_P(HostileDocumentTest, ABodyAtTheSizeLimit) {
  const std::size_t size = kLargestBody - GetParam().head.size() - GetParam().tail.size();
  std::string hostile = "<x>";
  while (hostile.size() < size) hostile += "<p>akapit &amp; tekst</p>";
  // The loop runs past the size, so the cut makes head, hostile part and tail add up to exactly
  // kLargestBody. It may fall inside a tag or a reference, and x is never closed.
  hostile.resize(size);
  ExpectOnlyTheGoodItem(hostile);
}

// Ten levels of ten references each: 10^10 letters, were they ever expanded.
TEST(HostileDocumentTest, EntityBombIsNeverExpanded) {
  std::string declarations = "<!ENTITY a \"aaaaaaaaaa\">";
  for (char name = 'b'; name <= 'k'; ++name) {
    // Each entity refers ten times to the one before it, so b stands for 100 letters and c for
    // 1,000.
    const std::string reference = std::string("&") + static_cast<char>(name - 1) + ";";
    std::string references;
    for (int i = 0; i < 10; ++i) references += reference;
    declarations += std::string("<!ENTITY ") + name + " \"" + references + "\">";
  }
  const FeedReading reading = ReadFeed(
      "<?xml version=\"1.0\"?><!DOCTYPE feed [" + declarations +
          "]><feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>Bomba &k; tu</title>"
          "<link href=\"http://example.pl/bomb/1\"/></entry></feed>",
      kHostileAddress);
  ASSERT_EQ(reading.items.size(), 1U);
  EXPECT_EQ(reading.items[0].title, "Bomba &k; tu");
}

TEST(HostileDocumentTest, ExternalEntityIsNeverFetched) {
  const std::string secret = testing::TempDir() + "/tekvino-secret.txt";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // ReadFeed runs. With a readable file there, a reader that did fetch it would show SEKRET in the
  // title.
  std::ofstream(secret) << "SEKRET";
  const FeedReading reading =
      ReadFeed("<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY xxe SYSTEM \"file://" + secret +
                   "\">]><rss><channel><item><title>Przeciek &xxe; tutaj</title>"
                   "<link>http://example.pl/xxe/1</link></item></channel></rss>",
               kHostileAddress);
  ASSERT_EQ(reading.items.size(), 1U);
  EXPECT_EQ(reading.items[0].title, "Przeciek &xxe; tutaj");
}

INSTANTIATE_TEST_SUITE_P(Formats, HostileDocumentTest, testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
