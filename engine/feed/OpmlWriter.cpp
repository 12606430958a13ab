// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/OpmlWriter.h"

#include <string_view>

#include "engine/FeedAddress.h"
#include "engine/FeedLabel.h"
#include "engine/Win1250.h"
#include "engine/feed/OpmlReader.h"

namespace tekvino {
namespace {

// An attribute value in double quotes, its text from Windows-1250 to UTF-8.
std::string Escaped(std::string_view win1250) {
  std::string escaped;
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
std::string Label(std::string_view address) {
  std::string label = FeedLabel(address);
  if (label.ends_with(": ")) label.resize(label.size() - 2);
  return label;
}

}  // namespace

std::string WriteOpml(const std::vector<std::string>& entries) {
  std::string opml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<opml version=\"2.0\" xmlns:tekvino=\"" +
      std::string(kOpmlLevelsNamespace) +
      "\">\n"
      "  <head>\n"
      "    <title>Tekvino</title>\n"
      "  </head>\n"
      "  <body>\n";
  for (const std::string& entry : entries) {
    const std::string address = FeedUrl(entry);
    const std::string label = Escaped(Label(address));
    std::string levels;
    for (const char level : "01234") {
      if (level != '\0' && FeedSuppressesLevel(entry, level - '0')) levels += level;
    }
    opml += "    <outline type=\"rss\" text=\"" + label + "\" title=\"" + label + "\" xmlUrl=\"" +
            Escaped(address) + "\"";
    if (!levels.empty()) opml += " tekvino:unwantedLevels=\"" + levels + "\"";
    opml += "/>\n";
  }
  opml += "  </body>\n</opml>\n";
  return opml;
}

}  // namespace tekvino
