// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/AtomEntryReader.h"

#include <utility>

#include "engine/TextOps.h"
#include "engine/feed/FeedNamespaces.h"
#include "engine/feed/XmlText.h"

namespace tekvino {
namespace {

// Picks the title, link and date out of each Atom entry as the base class walks the document. The
// base class reports an entry's direct children; links are taken at their start tag, because
// everything needed is in the attributes, while titles and dates wait for their content. The
// fields gather in members that Finish hands over and resets, so nothing leaks from one entry into
// the next.
bool IsAtom(const XmlElement& element) {
  return element.space == kAtomNamespace || element.space == kAtom03Namespace;
}

// A text construct, as an RSS title of the same text would be written: escaped markup is
// decoded and dropped, inline markup dropped.
std::string WrittenTitle(const XmlElement& element, std::string_view written) {
  const std::string type = AttributeValue(element.attributes, "type");
  if (type == "html" || AttributeValue(element.attributes, "mode") == "escaped") {
    return WithoutTags(TextContent(written));
  }
  // Reached by "xhtml" and by media types such as "text/html", whose markup is inline, not
  // escaped.
  if (type.find("html") != std::string::npos) return WithoutTags(written);
  return std::string(written);
}

}  // namespace

bool AtomEntryReader::IsItem(const XmlElement& element) const {
  return IsAtom(element) && element.local == "entry";
}

void AtomEntryReader::ChildStarted(const XmlElement& element) {
  if (!IsAtom(element) || element.local != "link" || alternateFound_) return;
  const std::string rel = AttributeValue(element.attributes, "rel");
  const std::string href = AttributeValue(element.attributes, "href");
  const bool alternate = rel.empty() || rel == "alternate";
  if (Trim(href).empty() || (!alternate && !current_.link.empty())) return;
  current_.link = href;
  // The base is taken now, while this element's own xml:base is still in scope.
  current_.linkBase = Base();
  alternateFound_ = alternate;
}

void AtomEntryReader::ChildEnded(const XmlElement& element, std::string_view written) {
  if (!IsAtom(element)) return;
  if (element.local == "title" && !hasTitle_) {
    hasTitle_ = true;
    current_.title = WrittenTitle(element, written.substr(0, kLongestWrittenField));
    return;
  }
  const std::string_view local = element.local;
  const DateKind kind = local == "published" || local == "issued"   ? kPublished
                        : local == "updated" || local == "modified" ? kUpdated
                        : local == "created"                        ? kCreated
                                                                    : kDateKinds;
  if (kind != kDateKinds && dates_[kind].empty())
    dates_[kind] = TextContent(written.substr(0, kLongestItemDate));
}

WrittenItem AtomEntryReader::Finish() {
  // Runs from best to worst, so the first date with text wins; all are cleared for the next entry.
  for (std::string& date : dates_) {
    if (current_.date.empty()) current_.date = date;
    date.clear();
  }
  hasTitle_ = alternateFound_ = false;
  return std::exchange(current_, {});
}

}  // namespace tekvino
