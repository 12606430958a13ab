// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/ItemText.h"

#include <algorithm>
#include <utility>

#include "engine/TextOps.h"
#include "engine/ZoneOffset.h"
#include "engine/feed/UriReference.h"
#include "engine/feed/XmlText.h"

namespace tekvino {
namespace {

constexpr std::size_t kDeclarationLength = 45;

// The typographic quotation marks a CDATA title may spell as references become straight ones.
std::string StraightenCdataQuotes(std::string title) {
  title = ReplaceAll(title, "&#8221;", "\"");
  return ReplaceAll(title, "&#8222;", "\"");
}

// A title as written (CDATA sections unwrapped) made ready to show: the quotation mark,
// ampersand and no-break space entities decoded, "[br]" and the ellipsis reference dropped,
// ISO letters remapped; then every other reference decoded, and control characters blanked,
// whether written or referred to.
std::string CleanTitle(std::string title, bool isIso) {
  constexpr auto kIgnore = CaseSensitivity::kIgnoreAscii;
  title = ReplaceAll(title, "&quot;", "\"", kIgnore);
  title = ReplaceAll(title, "\"quot;", "\"", kIgnore);
  title = ReplaceAll(title, "&amp;", "&", kIgnore);
  title = ReplaceAll(title, "&nbsp;", " ", kIgnore);
  title = ReplaceAll(title, "[br]", "", kIgnore);
  title = ReplaceAll(title, "#8230;", "", kIgnore);
  if (isIso) title = Latin2ToWin1250(title);
  title = DecodeReferences(title, NamedReferences::kHtmlButAmpAndQuot);
  BlankControlCharacters(title);
  return title;
}

std::optional<std::string> CleanLink(std::string_view written, std::string_view base) {
  if (written.size() > kLongestItemLink) return std::nullopt;
  std::string link(written);
  if (Find(link, "CDATA").has_value()) {
    link = ReplaceAll(link, "<![CDATA[", "", CaseSensitivity::kIgnoreAscii);
    link = ReplaceAll(link, "]]>", "", CaseSensitivity::kIgnoreAscii);
  }
  link = ResolveUri(base, Trim(link));
  if (link.size() < kShortestItemLink) return std::nullopt;
  link = ReplaceAll(link, "&amp;", "&", CaseSensitivity::kIgnoreAscii);
  return DecodeReferences(link, NamedReferences::kHtmlButAmpAndQuot);
}

// Runs of blanks become one blank, and none is left at either end.
std::string CollapsedBlanks(std::string_view text) {
  std::string collapsed;
  for (std::size_t at = text.find_first_not_of(kXmlBlanks); at != std::string_view::npos;) {
    const std::size_t end = std::min(text.find_first_of(kXmlBlanks, at), text.size());
    if (!collapsed.empty()) collapsed += ' ';
    collapsed += text.substr(at, end - at);
    at = text.find_first_not_of(kXmlBlanks, end);
  }
  return collapsed;
}

// "2003-12-31": a day without its time, as RSS 1.0's dc:date may be written.
bool IsDateAlone(std::string_view text) {
  constexpr std::string_view kShape = "dddd-dd-dd";
  return text.size() == kShape.size() && std::ranges::equal(text, kShape, [](char c, char shape) {
           return shape == 'd' ? c >= '0' && c <= '9' : c == shape;
         });
}

}  // namespace

bool DeclaresIsoEncoding(std::string_view document) {
  return Find(document.substr(0, kDeclarationLength), "iso", CaseSensitivity::kIgnoreAscii)
      .has_value();
}

std::optional<FeedItem> ItemFromWritten(const WrittenItem& written, bool isIso,
                                        std::string_view feedAddress) {
  // A CDATA section's text is cut before its quotes are straightened.
  std::string title = UnwrapCdata(written.title, [](std::string cdata) {
                        cdata.resize(std::min(cdata.size(), kLongestItemTitle));
                        return StraightenCdataQuotes(std::move(cdata));
                      }).substr(0, kLongestItemTitle);
  if (title.size() < kShortestItemTitle) return std::nullopt;
  std::optional<std::string> link =
      CleanLink(written.link, written.linkBase.empty() ? feedAddress : written.linkBase);
  if (!link) return std::nullopt;

  const std::string date = TextContent(std::string_view(written.date).substr(0, kLongestItemDate));
  // A date that cannot be cut is named whole when no layout reads it.
  std::string dateText = DateToMinutes(date).value_or(std::string());
  if (dateText.empty()) dateText = date;
  return FeedItem{CleanTitle(std::move(title), isIso), std::move(*link), std::move(dateText),
                  ReadZoneOffset(date), date};
}

std::optional<std::string> DateToMinutes(std::string_view date) {
  const std::string collapsed = CollapsedBlanks(date);
  if (IsDateAlone(collapsed)) return collapsed;
  const std::optional<std::size_t> comma = Find(collapsed, ",");
  const std::optional<std::size_t> colon = Find(collapsed, ":");
  std::size_t from = 0;
  if (comma) from = std::min(collapsed.find_first_not_of(' ', *comma + 1), collapsed.size());
  // Minutes that end the text are cut to its end.
  std::optional<std::size_t> end = colon ? *colon + 3 : 2;
  if (*end == collapsed.size()) end.reset();
  const std::optional<std::string_view> cut = Between(collapsed, from, end);
  if (!cut) return std::nullopt;
  return std::string(*cut);
}

}  // namespace tekvino
