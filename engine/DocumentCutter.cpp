#include "engine/DocumentCutter.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/TextOps.h"
#include "engine/ZoneOffset.h"

namespace tekvino {

namespace {

constexpr int kItemPasses = 40;
constexpr std::size_t kShortestTitle = 10;
constexpr std::size_t kShortestLink = 15;
constexpr std::size_t kDeclarationLength = 45;
constexpr std::string_view kCdataTitle = "<title><![CDATA[";
constexpr std::string_view kPlainTitle = "<title>";

// The document as it shrinks: a view of what is left of it.
class Remainder {
 public:
  explicit Remainder(std::string_view text) : text_(text) {}

  std::string_view Text() const { return text_; }

  // Everything up to and including the first marker goes; without one, the first
  // `fallback` characters.
  void DropThrough(std::string_view marker, std::size_t fallback) {
    const std::size_t found = text_.find(marker);
    const std::size_t cut = found == std::string_view::npos ? fallback : found + marker.size();
    text_.remove_prefix(std::min(cut, text_.size()));
  }

  // Everything before the first marker goes; nothing without one.
  void DropBefore(std::string_view marker) {
    const std::size_t found = text_.find(marker);
    if (found != std::string_view::npos) text_.remove_prefix(found);
  }

  // The text before the first marker; empty without one.
  std::string_view Before(std::string_view marker) const {
    const std::size_t found = text_.find(marker);
    return found == std::string_view::npos ? std::string_view() : text_.substr(0, found);
  }

 private:
  std::string_view text_;
};

std::string CleanTitle(std::string title, bool isIso) {
  constexpr auto kIgnore = CaseSensitivity::kIgnoreAscii;
  title = ReplaceAll(title, "&quot;", "\"", kIgnore);
  title = ReplaceAll(title, "\"quot;", "\"", kIgnore);
  title = ReplaceAll(title, "&amp;", "&", kIgnore);
  title = ReplaceAll(title, "&nbsp;", " ", kIgnore);
  title = ReplaceAll(title, "[br]", "", kIgnore);
  title = ReplaceAll(title, "#8230;", "", kIgnore);
  std::ranges::replace(title, '\n', ' ');
  std::ranges::replace(title, '\r', ' ');
  return isIso ? Latin2ToWin1250(title) : title;
}

std::string CleanLink(std::string_view text) {
  std::string link(text);
  if (Find(link, "CDATA").has_value()) {
    link = ReplaceAll(link, "<![CDATA[", "", CaseSensitivity::kIgnoreAscii);
    link = ReplaceAll(link, "]]>", "", CaseSensitivity::kIgnoreAscii);
  }
  return link;
}

}  // namespace

std::vector<FeedItem> DocumentCutter::Cut(std::string document) {
  Remainder rest(document);
  const bool isIso =
      Find(rest.Text().substr(0, kDeclarationLength), "iso", CaseSensitivity::kIgnoreAscii)
          .has_value();
  rest.DropThrough("<item>", 5);
  rest.DropBefore("<title>");

  std::vector<FeedItem> items;
  for (int pass = 0; pass < kItemPasses; ++pass) {
    const std::string_view text = rest.Text();
    // Both searches look at the whole remainder: a later item's CDATA title can be read here.
    // A title starts right after its opening marker and runs to its closing one, or to the end
    // of the remainder; a title that would start beyond the remainder keeps the last one.
    if (const std::optional<std::size_t> cdata = Find(text, kCdataTitle)) {
      if (const auto title = Between(text, *cdata + kCdataTitle.size(), Find(text, "]]>"))) {
        title_ = *title;
      }
      title_ = ReplaceAll(title_, "&#8221;", "\"");
      title_ = ReplaceAll(title_, "&#8222;", "\"");
    } else {
      // A missing marker counts as one that begins just before the remainder.
      const std::optional<std::size_t> plain = Find(text, kPlainTitle);
      const std::size_t from = plain ? *plain + kPlainTitle.size() : kPlainTitle.size() - 1;
      if (const auto title = Between(text, from, Find(text, "</title>"))) {
        title_ = *title;
      }
    }
    // Nothing is cut, so every later pass would find this same title: the feed ends here.
    if (title_.size() < kShortestTitle) break;
    title_ = CleanTitle(std::move(title_), isIso);

    rest.DropThrough("<link>", 5);
    std::string link = CleanLink(rest.Before("</link>"));
    if (link.size() < kShortestLink) continue;
    link = ReplaceAll(link, "&amp;", "&", CaseSensitivity::kIgnoreAscii);

    rest.DropThrough("<pubDate>", 8);
    const std::string_view date = rest.Before("</pubDate>");
    std::optional<std::chrono::minutes> utcOffset = ReadZoneOffset(date);
    // From after the weekday's comma and the blank behind it (or from the start) to the
    // minutes after the first colon. A missing colon counts as one just before the date, so
    // the first two characters are taken; a cut that does not fit keeps the last date text.
    const std::optional<std::size_t> comma = Find(date, ",");
    const std::optional<std::size_t> colon = Find(date, ":");
    if (const auto dateText = Between(date, comma ? *comma + 2 : 0, colon ? *colon + 3 : 2)) {
      pubDateText_ = *dateText;
    }

    rest.DropThrough("<item>", 5);
    rest.DropBefore("<title>");
    items.push_back({title_, std::move(link), pubDateText_, utcOffset});
  }
  return items;
}

}  // namespace tekvino
