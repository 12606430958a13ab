/*
 * Makes titles and dates from feed documents ready for use by plain text replacement and cutting,
 * without parsing markup. The functions share no state.
 */
#include "engine/ItemText.h"

#include "engine/TextOps.h"

namespace tekvino {
namespace {

constexpr std::size_t kDeclarationLength = 45;

}  // namespace

bool DeclaresIsoEncoding(std::string_view document) {
  return Find(document.substr(0, kDeclarationLength), "iso", CaseSensitivity::kIgnoreAscii)
      .has_value();
}

std::string CleanTitle(std::string title, bool isIso) {
  constexpr auto kIgnore = CaseSensitivity::kIgnoreAscii;
  title = ReplaceAll(title, "&quot;", "\"", kIgnore);
  title = ReplaceAll(title, "\"quot;", "\"", kIgnore);
  // Comes after the quotation marks, so "&amp;quot;" ends as "&quot;" and is not decoded twice.
  title = ReplaceAll(title, "&amp;", "&", kIgnore);
  title = ReplaceAll(title, "&nbsp;", " ", kIgnore);
  title = ReplaceAll(title, "[br]", "", kIgnore);
  title = ReplaceAll(title, "#8230;", "", kIgnore);
  if (isIso) title = Latin2ToWin1250(title);
  BlankControlCharacters(title);
  return title;
}

std::string StraightenCdataQuotes(std::string title) {
  title = ReplaceAll(title, "&#8221;", "\"");
  return ReplaceAll(title, "&#8222;", "\"");
}

std::optional<std::string_view> DateToMinutes(std::string_view date) {
  const std::optional<std::size_t> comma = Find(date, ",");
  const std::optional<std::size_t> colon = Find(date, ":");
  // In "Tue, 05 Mar 2024 10:20:30" the comma at 3 and the colon at 19 give the range 5 to 22: "05
  // Mar 2024 10:20".
  return Between(date, comma ? *comma + 2 : 0, colon ? *colon + 3 : 2);
}

}  // namespace tekvino
