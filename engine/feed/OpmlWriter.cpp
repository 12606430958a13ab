// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/OpmlWriter.h"

#include <string_view>

#include "engine/Win1250.h"
#include "engine/feed/OpmlReader.h"

namespace tekvino {
namespace {

// An attribute value in double quotes, its text from Windows-1250 to UTF-8.
std::string Escaped(std::string_view win1250) {
  std::string escaped;
  // The bytes are tested in Windows-1250, before the conversion, which works because each
  // character escaped here is ASCII. Tab, line feed and carriage return become references because
  // an XML reader turns the raw ones in an attribute value into spaces.
  for (const char c : win1250) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\t':
        escaped += "&#9;";
        break;
      case '\n':
        escaped += "&#10;";
        break;
      case '\r':
        escaped += "&#13;";
        break;
      default:
        escaped += c;
    }
  }
  return Win1250ToUtf8(escaped);
}

// The label without the ": " it is shown with.
std::string_view Label(const FeedEntry& entry) {
  std::string_view label = entry.Label();
  // One ": " at most is taken off: "News: " gives "News", and a label that ends otherwise stays
  // whole.
  if (label.ends_with(": ")) label.remove_suffix(2);
  return label;
}

}  // namespace

std::string WriteOpml(const std::vector<FeedEntry>& entries) {
  std::string opml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<opml version=\"2.0\" xmlns:tekvino=\"" +
      std::string(kOpmlLevelsNamespace) +
      "\">\n"
      "  <head>\n"
      "    <title>Tekvino</title>\n"
      "  </head>\n"
      "  <body>\n";
  for (const FeedEntry& entry : entries) {
    const std::string label = Escaped(Label(entry));
    std::string levels;
    // The literal ends in a NUL that the loop visits too, hence the test before Unwanted, which so
    // gets 0 to 4. Levels 1 and 3 unwanted give "13".
    for (const char level : "01234") {
      if (level != '\0' && entry.Unwanted(level - '0')) levels += level;
    }
    opml += "    <outline type=\"rss\" text=\"" + label + "\" title=\"" + label + "\" xmlUrl=\"" +
            Escaped(entry.Address()) + "\"";
    if (!levels.empty()) opml += " tekvino:unwantedLevels=\"" + levels + "\"";
    opml += "/>\n";
  }
  opml += "  </body>\n</opml>\n";
  return opml;
}

}  // namespace tekvino
