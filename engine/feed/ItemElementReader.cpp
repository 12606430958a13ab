// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/ItemElementReader.h"

namespace tekvino {
namespace {

constexpr std::size_t kMostItems = 40;

}  // namespace

void ItemElementReader::Start(const XmlElement& element) {
  ++depth_;
  if (itemDepth_ == 0) {
    if (IsItem(element)) itemDepth_ = depth_;
  } else if (depth_ == itemDepth_ + 1) {
    ChildStarted(element);
  }
}

void ItemElementReader::End(const XmlElement& element, std::size_t contentEnd) {
  if (itemDepth_ != 0) {
    if (depth_ == itemDepth_ + 1) {
      ChildEnded(element,
                 document_.substr(element.contentBegin, contentEnd - element.contentBegin));
    } else if (depth_ == itemDepth_) {
      items_.push_back(Finish());
      itemDepth_ = 0;
    }
  }
  --depth_;
}

bool ItemElementReader::Done() const { return items_.size() == kMostItems; }

}  // namespace tekvino
