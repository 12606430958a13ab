#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tekvino {

// The rules every feed format's item texts go through, so that a title or a date reads the
// same whichever format carried it.

// Shorter titles and links are no items.
inline constexpr std::size_t kShortestItemTitle = 10;
inline constexpr std::size_t kShortestItemLink = 15;
// No bar shows more of a title, no real link or date is longer: beyond these a document is
// built to make a reader copy and scan it over and over, once per item.
inline constexpr std::size_t kLongestItemTitle = 4096;
inline constexpr std::size_t kLongestItemLink = 64 * 1024;
inline constexpr std::size_t kLongestItemDate = 1024;

// Whether the document's XML declaration, in its first characters, names an ISO encoding:
// its titles are then ISO-8859-2 and are brought into Windows-1250.
bool DeclaresIsoEncoding(std::string_view document);

// A title as written in the document (entities still escaped) made ready to show: the
// quotation mark, ampersand and no-break space entities decoded, "[br]" and the ellipsis
// reference dropped, control characters blanked, ISO letters remapped when isIso.
std::string CleanTitle(std::string title, bool isIso);

// The typographic quotation marks a CDATA title may spell as references become straight ones.
std::string StraightenCdataQuotes(std::string title);

// A publication date cut down to its minutes: from after the weekday's comma and the blank
// behind it (or from the start) to the minutes after the first colon; a missing colon counts
// as one just before the date, so the first two characters are taken. Empty when that cut
// does not fit the text.
std::optional<std::string_view> DateToMinutes(std::string_view date);

}  // namespace tekvino
