// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/OpmlReader.h"

#include <optional>
#include <system_error>
#include <utility>

#include "engine/FeedAddress.h"
#include "engine/FeedEntry.h"
#include "engine/TextOps.h"
#include "engine/WholeFileRead.h"
#include "engine/Win1250.h"
#include "engine/feed/FeedBody.h"
#include "engine/feed/FeedFormat.h"
#include "engine/feed/XmlText.h"

namespace tekvino {
namespace {

// Turns an OPML feed list into feed addresses with labels and unwanted levels, and those into the
// program's own entries. ReadOpmlFile checks the size and loads the bytes; ReadOpml refuses
// unsuitable documents in turn, then walks the rest with OutlineReader, which collects the result.
// A refusal carries its problem and no feeds, so a list is taken whole or not at all. OpmlEntries
// is a separate step for the caller, applied to the feeds that were read.
constexpr std::string_view kLevelsAttribute = "unwantedLevels";

// An attribute as an XML reader gives it: references decoded, blanks at both ends dropped.
// Titles also get the HTML named characters that feed lists put in them.
std::string AttributeText(std::string_view attributes, std::string_view name) {
  std::string text =
      DecodeReferences(AttributeValue(attributes, name), NamedReferences::kHtmlButAmpAndQuot);
  // The ampersand is decoded last so that nothing is decoded twice: "&amp;quot;" ends as the text
  // "&quot;", not as a quotation mark.
  text = ReplaceAll(text, "&quot;", "\"");
  return std::string(Trim(ReplaceAll(text, "&amp;", "&")));
}

// The prefix a start tag binds to our namespace, if it binds one.
std::optional<std::string> LevelsPrefix(std::string_view attributes) {
  std::optional<std::string> prefix;
  ForEachAttribute(attributes, [&prefix](std::string_view name, std::string_view value) {
    if (name.starts_with("xmlns:") && value == kOpmlLevelsNamespace) {
      // 6 is the length of "xmlns:"; what follows is the prefix itself.
      prefix = std::string(name.substr(6));
    }
  });
  return prefix;
}

// Our levels attribute: each digit of a level once.
std::string UnwantedLevels(std::string_view attributes, const std::string& prefix) {
  std::string digits;
  for (const char c : AttributeValue(attributes, prefix + ":" + std::string(kLevelsAttribute))) {
    // Characters outside 0 to 4 are skipped and the order of first appearance is kept: "22940"
    // gives "240".
    if (c >= '0' && c <= '4' && digits.find(c) == std::string::npos) digits += c;
  }
  return digits;
}

// Collects the outlines that carry a feed address. Outlines without one, such as folders, are
// passed over, but the walk still visits what is nested in them.
class OutlineReader final : public XmlReader {
 public:
  void Start(const XmlElement& element) override {
    if (element.local == "opml" && element.space.empty()) {
      // The root's binding is remembered because the outlines inside it inherit the prefix.
      levelsPrefix_ = LevelsPrefix(element.attributes);
      return;
    }
    if (element.local != "outline" || !element.space.empty()) return;
    std::string address = AttributeText(element.attributes, "xmlUrl");
    if (address.empty()) return;
    if (!IsHttpAddress(address)) {
      reading_.notWebAddresses.push_back(std::move(address));
      return;
    }
    // [adres] knows an address by its "http" in lower case.
    const std::size_t colon = address.find(':');
    address = LowerAscii(address.substr(0, colon)) + address.substr(colon);
    std::string label = AttributeText(element.attributes, "text");
    if (label.empty()) label = AttributeText(element.attributes, "title");
    // A binding on the outline itself overrides the one from the root. With neither, the levels
    // stay empty.
    std::optional<std::string> prefix = LevelsPrefix(element.attributes);
    if (!prefix) prefix = levelsPrefix_;
    std::string levels = prefix ? UnwantedLevels(element.attributes, *prefix) : std::string();
    BlankControlCharacters(label);
    reading_.feeds.push_back({std::move(address), std::move(label), std::move(levels)});
  }
  void End(const XmlElement& /*element*/, std::size_t /*contentEnd*/) override {}
  bool Done() const override { return false; }

  // Moves the result out, so it is called once, after the walk.
  OpmlReading Take() { return std::move(reading_); }

 private:
  std::optional<std::string> levelsPrefix_;
  OpmlReading reading_;
};

}  // namespace

std::vector<FeedEntry> OpmlEntries(const std::vector<OpmlFeed>& feeds) {
  std::vector<FeedEntry> entries;
  for (const OpmlFeed& feed : feeds) {
    std::vector<int> unwanted;
    for (int level = 0; level < static_cast<int>(kEditorLevelCount); ++level) {
      // Levels are stored as digits, so level 3 is looked up as '3'. Counting upwards gives the
      // list in ascending order whatever the order of the digits.
      if (feed.unwantedLevels.find(static_cast<char>('0' + level)) != std::string::npos) {
        unwanted.push_back(level);
      }
    }
    entries.push_back(EntryWithUnwantedLevels(feed.address, unwanted));
  }
  return entries;
}

OpmlReading ReadOpml(std::string_view bytes) {
  OpmlReading refused;
  if (bytes.size() > kLargestOpmlFile) {
    refused.problem = OpmlReading::Problem::kTooLarge;
    return refused;
  }
  const std::optional<std::string> document = FeedDocumentFromBody(bytes);
  const std::string_view root = document ? RootElementName(*document) : std::string_view();
  // Without a colon, npos + 1 wraps to 0 and the whole name is compared; "x:opml" is compared from
  // "opml" on. A missing document leaves an empty name, which is refused here, before the document
  // is dereferenced.
  if (root.substr(root.find(':') + 1) != "opml") {
    refused.problem = OpmlReading::Problem::kNotOpml;
    return refused;
  }
  if (document->find("<!ENTITY") != std::string::npos) {
    refused.problem = OpmlReading::Problem::kDeclaresEntities;
    return refused;
  }
  OutlineReader reader;
  refused.fault = WalkXml(*document, reader);
  // Unlike a feed, which keeps the items read before a fault, a broken list is refused whole, and
  // the fault goes along to say where it broke.
  if (refused.fault.any) {
    refused.problem = OpmlReading::Problem::kNotWellFormed;
    return refused;
  }
  return reader.Take();
}

OpmlReading ReadOpmlFile(const std::filesystem::path& path, std::error_code& error) {
  error.clear();
  // A file far beyond any feed list is refused before it is read.
  std::error_code sizeUnknown;
  // A size that cannot be determined is not an error here: the read goes ahead and reports its
  // own, and ReadOpml checks the size of the bytes again.
  if (const std::uintmax_t size = std::filesystem::file_size(path, sizeUnknown);
      !sizeUnknown && size > kLargestOpmlFile) {
    OpmlReading refused;
    refused.problem = OpmlReading::Problem::kTooLarge;
    return refused;
  }
  std::string bytes;
  error = ReadWholeFile(path, bytes);
  // After a failed read the reading is empty, so the caller has to look at error first.
  return error ? OpmlReading{} : ReadOpml(bytes);
}

}  // namespace tekvino
