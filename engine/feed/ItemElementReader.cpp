// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/ItemElementReader.h"

#include "engine/TextOps.h"
#include "engine/feed/UriReference.h"
#include "engine/feed/XmlText.h"

namespace tekvino {
namespace {

constexpr std::size_t kMostItems = 40;
// No real base is longer; a longer one counts for nothing, which bounds what resolving costs.
constexpr std::size_t kLongestBase = 4096;

}  // namespace

void ItemElementReader::Start(const XmlElement& element) {
  ++depth_;
  // Most elements have no xml:base: only those that mention one are looked into.
  if (element.attributes.find("xml:base") != std::string_view::npos) {
    bases_.push_back({depth_, AttributeValue(element.attributes, "xml:base"), std::nullopt});
  }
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
  if (!bases_.empty() && bases_.back().depth == depth_) bases_.pop_back();
  --depth_;
}

std::string_view ItemElementReader::Base() {
  std::string_view base = feedAddress_;
  for (ScopedBase& scoped : bases_) {
    if (!scoped.resolved) {
      std::string resolved =
          ResolveUri(base, Trim(DecodeReferences(scoped.written, NamedReferences::kXml)));
      scoped.resolved =
          resolved.empty() || resolved.size() > kLongestBase ? std::string(base) : resolved;
    }
    base = *scoped.resolved;
  }
  return base;
}

bool ItemElementReader::Done() const { return items_.size() == kMostItems; }

}  // namespace tekvino
