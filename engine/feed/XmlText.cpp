// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/XmlText.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>

#include "engine/TextOps.h"
#include "engine/Win1250.h"
#include "engine/feed/HtmlEntities.h"

namespace tekvino {
namespace {

// Takes apart the text of start tags and elements: attributes, CDATA sections, character
// references and child tags. TextContent combines the helpers: MapCdata separates the sections
// from the rest, and only the rest loses its tags and has its references decoded. Malformed input
// raises no error: an unclosed quote, section or tag runs to the end of the text, and an unknown
// reference stays as written.
constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";
// No reference is longer: "&thetasym;", "&#x10FFFF;", "&#1114111;" and a few zeros more.
constexpr std::size_t kLongestReference = 16;

// None means that the text is no number, and the caller leaves the reference as written. A number
// that stands for no character gives "?" instead.
std::optional<char32_t> NumericReference(std::string_view digits) {
  int base = 10;
  if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  char32_t value = 0;
  for (const char c : digits) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : -1;
    if (digit < 0) return std::nullopt;
    value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    // Tested after every digit, so the value cannot overflow: at most 0x10FFFF is multiplied by 16
    // before the next test.
    if (value > 0x10FFFF) return U'?';
  }
  // Neither NUL nor half of a surrogate pair is a character.
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return U'?';
  return value;
}

std::optional<char32_t> XmlEntity(std::string_view name) {
  if (name == "lt") return U'<';
  if (name == "gt") return U'>';
  if (name == "amp") return U'&';
  if (name == "apos") return U'\'';
  if (name == "quot") return U'"';
  return std::nullopt;
}

using TextMap = std::function<std::string(std::string)>;

// The text inside and outside of CDATA sections, each passed through its own map (none: as
// it stands); a section without its end runs to the end of the text.
std::string MapCdata(std::string_view written, const TextMap& outside, const TextMap& inside) {
  const auto map = [](const TextMap& through, std::string_view part) {
    // An empty std::function must not be called, so its part is copied unchanged.
    return through ? through(std::string(part)) : std::string(part);
  };
  std::string text;
  std::size_t from = 0;
  for (std::size_t start = written.find(kCdataStart); start != std::string_view::npos;
       start = written.find(kCdataStart, from)) {
    text += map(outside, written.substr(from, start - from));
    const std::size_t contentStart = start + kCdataStart.size();
    const std::size_t end = written.find(kCdataEnd, contentStart);
    // "a<![CDATA[b]]>c" gives "b" to `inside`, and "a" and "c" to `outside`. Without an end mark
    // substr stops at the end of the text, and `from` then leaves nothing over.
    text += map(inside, written.substr(contentStart, end - contentStart));
    from = end == std::string_view::npos ? written.size() : end + kCdataEnd.size();
  }
  return text + map(outside, written.substr(from));
}

}  // namespace

void ForEachAttribute(std::string_view attributes,
                      const std::function<void(std::string_view, std::string_view)>& each) {
  std::size_t at = 0;
  // The slash is skipped too, so that the one closing an empty element is not taken for a name.
  while ((at = attributes.find_first_not_of(" \t\r\n/", at)) != std::string_view::npos) {
    const std::size_t nameEnd =
        std::min(attributes.find_first_of(" \t\r\n=", at), attributes.size());
    const std::string_view name = attributes.substr(at, nameEnd - at);
    at = attributes.find_first_not_of(kXmlBlanks, nameEnd);
    if (at == std::string_view::npos || attributes[at] != '=') {
      // A name without "=" is reported with an empty value. `at` already stands on the next name,
      // or is npos, which ends the loop.
      each(name, {});
      continue;
    }
    at = attributes.find_first_not_of(kXmlBlanks, at + 1);
    if (at == std::string_view::npos) {
      each(name, {});
      break;
    }
    std::size_t valueEnd;
    std::string_view value;
    if (attributes[at] == '"' || attributes[at] == '\'') {
      // Only the same kind of quote closes the value, so an apostrophe may stand within double
      // quotes.
      valueEnd = attributes.find(attributes[at], at + 1);
      value = attributes.substr(at + 1, valueEnd - at - 1);
      at = valueEnd == std::string_view::npos ? attributes.size() : valueEnd + 1;
    } else {
      // An unquoted value ends only at a blank or the end, so a slash stays part of it.
      valueEnd = std::min(attributes.find_first_of(kXmlBlanks, at), attributes.size());
      value = attributes.substr(at, valueEnd - at);
      at = valueEnd;
    }
    each(name, value);
  }
}

std::string AttributeValue(std::string_view attributes, std::string_view name) {
  std::optional<std::string_view> found;
  ForEachAttribute(attributes, [&](std::string_view attribute, std::string_view value) {
    // The first match is kept, though the walk still goes on to the last attribute. A missing
    // attribute and an empty one look alike to the caller.
    if (!found && EqualIgnoringAsciiCase(attribute, name)) found = value;
  });
  return std::string(found.value_or(std::string_view()));
}

std::string DecodeReferences(std::string_view text, NamedReferences names) {
  std::string decoded;
  decoded.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t amp = text.find('&'); amp != std::string_view::npos;
       amp = text.find('&', amp + 1)) {
    // The semicolon must be among the next 16 characters, so an "&" that starts no reference costs
    // a short search and not one through the whole text.
    const std::size_t semicolon = text.substr(amp + 1, kLongestReference).find(';');
    if (semicolon == std::string_view::npos) continue;
    const std::string_view name = text.substr(amp + 1, semicolon);
    std::optional<char32_t> character;
    if (name.starts_with('#')) {
      character = NumericReference(name.substr(1));
    } else {
      character = names == NamedReferences::kXml    ? XmlEntity(name)
                  : name == "amp" || name == "quot" ? std::nullopt
                                                    : HtmlEntity(name);
    }
    if (!character) continue;
    // Text is copied only when a reference is decoded; for those left as written `from` stays, and
    // they go over with the next copy.
    decoded += text.substr(from, amp - from);
    decoded += Win1250FromCodePoint(*character);
    from = amp + 1 + semicolon + 1;
    // The search resumes behind the reference, so decoded text is never decoded again: "&amp;lt;"
    // under the XML names gives "&lt;" and not "<".
    amp = from - 1;
  }
  decoded += text.substr(from);
  return decoded;
}

std::string UnwrapCdata(std::string_view written,
                        const std::function<std::string(std::string)>& inside) {
  return MapCdata(written, {}, inside);
}

std::string WithoutTags(std::string_view markup) {
  std::string text;
  std::size_t from = 0;
  for (std::size_t open = markup.find('<'); open != std::string_view::npos;
       open = markup.find('<', from)) {
    text += markup.substr(from, open - from);
    const std::size_t close = markup.find('>', open);
    // A "<" that no ">" follows takes the rest of the text with it.
    from = close == std::string_view::npos ? markup.size() : close + 1;
  }
  text += markup.substr(from);
  return text;
}

std::string TextContent(std::string_view written) {
  const std::string text =
      MapCdata(written,
               [](std::string outside) {
                 // Tags go before references are decoded; in the other order an escaped "<" would
                 // become a real one and be removed as a tag.
                 return DecodeReferences(WithoutTags(outside), NamedReferences::kXml);
               },
               {});
  // Trimming comes after the parts are joined, so blanks at the ends go even when they stood in a
  // CDATA section.
  return std::string(Trim(text));
}

}  // namespace tekvino
