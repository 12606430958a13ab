// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/RssItemReader.h"

#include <algorithm>
#include <utility>

#include "engine/FeedAddress.h"
#include "engine/TextOps.h"
#include "engine/Win1250.h"
#include "engine/feed/FeedNamespaces.h"
#include "engine/feed/XmlText.h"

namespace tekvino {
namespace {

// RSS 2.0 and 0.91 have no namespace; RSS 1.0 and 0.90 have one each, and a few RSS 2.0
// feeds still name the one an early draft gave it.
constexpr std::string_view kRssSpaces[] = {"", kRss1Namespace, kRss090Namespace,
                                           "http://backend.userland.com/rss2"};

bool IsRss(const XmlElement& element, std::string_view local) {
  return element.local == local &&
         std::ranges::find(kRssSpaces, element.space) != std::end(kRssSpaces);
}

// The first of each field counts, and no more of it than any item text can use.
void TakeFirst(bool& taken, std::string& field, std::string_view written) {
  if (taken) return;
  taken = true;
  field = written.substr(0, kLongestWrittenField);
}

}  // namespace

bool RssItemReader::IsItem(const XmlElement& element) const { return IsRss(element, "item"); }

void RssItemReader::ChildStarted(const XmlElement& element) {
  if (hasGuid_ || !IsRss(element, "guid")) return;
  const std::string permalink = LowerAscii(AttributeValue(element.attributes, "isPermaLink"));
  guidIsPermalink_ = permalink.empty() || permalink == "true";
}

void RssItemReader::ChildEnded(const XmlElement& element, std::string_view written) {
  if (IsRss(element, "title")) {
    TakeFirst(hasTitle_, current_.title, written);
  } else if (IsRss(element, "link")) {
    if (!hasLink_) current_.linkBase = Base();
    TakeFirst(hasLink_, current_.link, written);
  } else if (IsRss(element, "guid")) {
    TakeFirst(hasGuid_, guid_, written);
  } else if (element.local == "pubDate" && element.space.empty()) {
    TakeFirst(hasPubDate_, current_.date, written);
  } else if (element.local == "date" && element.space == kDublinCoreNamespace) {
    TakeFirst(hasDcDate_, dcDate_, written);
  }
}

WrittenItem RssItemReader::Finish() {
  if (!hasPubDate_) current_.date = std::move(dcDate_);
  if (Trim(current_.link).empty() && hasGuid_ && guidIsPermalink_ &&
      IsHttpAddress(TextContent(std::string_view(guid_).substr(0, kLongestItemDate)))) {
    current_.link = std::move(guid_);
  }
  hasTitle_ = hasLink_ = hasPubDate_ = hasDcDate_ = hasGuid_ = guidIsPermalink_ = false;
  dcDate_.clear();
  guid_.clear();
  return std::exchange(current_, {});
}

}  // namespace tekvino
