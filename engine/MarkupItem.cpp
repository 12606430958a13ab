/*
 * Turns the title, link and date text of one feed entry into a FeedItem, or into nothing when the
 * title or link has an unfit length. CDATA sections are unwrapped before the title is cut and
 * measured, and cleaning comes last, so the limits apply to the uncleaned bytes. Tag removal is a
 * separate helper that ItemFromMarkup does not call.
 */
#include "engine/MarkupItem.h"

#include <utility>

#include "engine/ItemText.h"
#include "engine/ZoneOffset.h"

namespace tekvino {
namespace {

constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";

// CDATA sections give their text as it stands, as a CDATA title in an RSS feed does.
std::string UnwrapCdata(std::string_view written) {
  std::string text;
  std::size_t from = 0;
  for (std::size_t start = written.find(kCdataStart); start != std::string_view::npos;
       start = written.find(kCdataStart, from)) {
    text += written.substr(from, start - from);
    const std::size_t contentStart = start + kCdataStart.size();
    // In "a<![CDATA[b]]>c" the content starts at 10, the end mark is at 11 and copying resumes at
    // 14. An unclosed section runs to the end of the text.
    const std::size_t end = written.find(kCdataEnd, contentStart);
    text += StraightenCdataQuotes(std::string(written.substr(contentStart, end - contentStart)));
    from = end == std::string_view::npos ? written.size() : end + kCdataEnd.size();
  }
  text += written.substr(from);
  return text;
}

}  // namespace

std::optional<FeedItem> ItemFromMarkup(const MarkupEntry& entry, bool isIso) {
  std::string title = UnwrapCdata(entry.title).substr(0, kLongestItemTitle);
  if (title.size() < kShortestItemTitle) return std::nullopt;
  // A long title is cut, but a long link rejects the entry, since a shortened address would point
  // elsewhere.
  if (entry.link.size() < kShortestItemLink || entry.link.size() > kLongestItemLink) {
    return std::nullopt;
  }
  const std::string_view date = std::string_view(entry.date).substr(0, kLongestItemDate);
  return FeedItem{CleanTitle(std::move(title), isIso), entry.link,
                  std::string(DateToMinutes(date).value_or(std::string_view())),
                  ReadZoneOffset(date)};
}

std::string WithoutTags(std::string_view markup) {
  std::string text;
  std::size_t from = 0;
  for (std::size_t open = markup.find('<'); open != std::string_view::npos;
       open = markup.find('<', from)) {
    text += markup.substr(from, open - from);
    const std::size_t close = markup.find('>', open);
    // An unclosed "<" takes the rest with it: "1 < 2" gives "1 ".
    from = close == std::string_view::npos ? markup.size() : close + 1;
  }
  text += markup.substr(from);
  return text;
}

}  // namespace tekvino
