#include "engine/DocumentCutter.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/ItemText.h"
#include "engine/TextOps.h"
#include "engine/ZoneOffset.h"

namespace tekvino {

namespace {

constexpr int kItemPasses = 40;
constexpr std::string_view kCdataTitle = "<title><![CDATA[";
constexpr std::string_view kPlainTitle = "<title>";

// The document as it shrinks: a view of what is left of it. Every search for a marker is
// remembered, so that the cutter's many searches for the same markers cost, all together,
// about one walk through the document: the remainder only ever loses characters at its front,
// so an occurrence found earlier stays the first one as long as it lies in the remainder, and
// a marker once missing stays missing.
class Remainder {
 public:
  explicit Remainder(std::string_view text) : whole_(text) {}

  std::string_view Text() const { return whole_.substr(start_); }

  // The index in the remainder of the marker's first occurrence.
  std::optional<std::size_t> Find(std::string_view marker) {
    auto known = std::ranges::find(known_, marker, &Known::marker);
    if (known == known_.end()) {
      known = known_.insert(known_.end(), {marker, 0});
    } else if (known->at == std::string_view::npos) {
      return std::nullopt;
    } else if (known->at >= start_) {
      return known->at - start_;
    }
    known->at = whole_.find(marker, start_);
    if (known->at == std::string_view::npos) return std::nullopt;
    return known->at - start_;
  }

  // Everything up to and including the first marker goes; without one, the first
  // `fallback` characters.
  void DropThrough(std::string_view marker, std::size_t fallback) {
    const std::optional<std::size_t> found = Find(marker);
    Drop(found ? *found + marker.size() : fallback);
  }

  // Everything before the first marker goes; nothing without one.
  void DropBefore(std::string_view marker) {
    if (const std::optional<std::size_t> found = Find(marker)) Drop(*found);
  }

  // The text before the first marker; empty without one.
  std::string_view Before(std::string_view marker) {
    const std::optional<std::size_t> found = Find(marker);
    return found ? Text().substr(0, *found) : std::string_view();
  }

 private:
  struct Known {
    std::string_view marker;
    std::size_t at;  // in the whole document; npos once the marker is missing
  };

  void Drop(std::size_t count) { start_ += std::min(count, whole_.size() - start_); }

  std::string_view whole_;
  std::size_t start_ = 0;
  std::vector<Known> known_;
};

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
  const bool isIso = DeclaresIsoEncoding(rest.Text());
  rest.DropThrough("<item>", 5);
  rest.DropBefore("<title>");

  std::vector<FeedItem> items;
  for (int pass = 0; pass < kItemPasses; ++pass) {
    const std::string_view text = rest.Text();
    // Both searches look at the whole remainder: a later item's CDATA title can be read here.
    // A title starts right after its opening marker and runs to its closing one, or to the end
    // of the remainder; a title that would start beyond the remainder keeps the last one.
    if (const std::optional<std::size_t> cdata = rest.Find(kCdataTitle)) {
      if (const auto title = Between(text, *cdata + kCdataTitle.size(), rest.Find("]]>"))) {
        title_ = title->substr(0, kLongestItemTitle);
      }
      title_ = StraightenCdataQuotes(std::move(title_));
    } else {
      // A missing marker counts as one that begins just before the remainder.
      const std::optional<std::size_t> plain = rest.Find(kPlainTitle);
      const std::size_t from = plain ? *plain + kPlainTitle.size() : kPlainTitle.size() - 1;
      if (const auto title = Between(text, from, rest.Find("</title>"))) {
        title_ = title->substr(0, kLongestItemTitle);
      }
    }
    // Nothing is cut, so every later pass would find this same title: the feed ends here.
    if (title_.size() < kShortestItemTitle) break;
    title_ = CleanTitle(std::move(title_), isIso);

    rest.DropThrough("<link>", 5);
    const std::string_view linkText = rest.Before("</link>");
    if (linkText.size() > kLongestItemLink) continue;
    std::string link = CleanLink(linkText);
    if (link.size() < kShortestItemLink) continue;
    link = ReplaceAll(link, "&amp;", "&", CaseSensitivity::kIgnoreAscii);

    rest.DropThrough("<pubDate>", 8);
    const std::string_view date = rest.Before("</pubDate>").substr(0, kLongestItemDate);
    std::optional<std::chrono::minutes> utcOffset = ReadZoneOffset(date);
    // A cut that does not fit keeps the last date text.
    if (const auto dateText = DateToMinutes(date)) pubDateText_ = *dateText;

    rest.DropThrough("<item>", 5);
    rest.DropBefore("<title>");
    items.push_back({title_, std::move(link), pubDateText_, utcOffset});
  }
  return items;
}

}  // namespace tekvino
