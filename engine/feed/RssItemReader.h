// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "engine/feed/ItemElementReader.h"

namespace tekvino {

// The items of RSS 0.9x, 1.0 and 2.0: each <item>'s first <title>, <link> and <pubDate>, in
// whatever order they stand, or its <dc:date> when it has no <pubDate>. An item without a link
// (or with a blank one)
// takes its first <guid> when that is a permalink (no isPermaLink, or isPermaLink="true") to
// an http or https address.
class RssItemReader final : public ItemElementReader {
 public:
  using ItemElementReader::ItemElementReader;

 private:
  bool IsItem(const XmlElement& element) const override;
  void ChildStarted(const XmlElement& element) override;
  void ChildEnded(const XmlElement& element, std::string_view written) override;
  WrittenItem Finish() override;

  WrittenItem current_;
  bool hasTitle_ = false;
  bool hasLink_ = false;
  bool hasPubDate_ = false;
  bool hasDcDate_ = false;
  bool hasGuid_ = false;
  bool guidIsPermalink_ = false;
  std::string dcDate_;
  std::string guid_;
};

}  // namespace tekvino
