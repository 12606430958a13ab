// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/feed/ItemText.h"
#include "engine/feed/XmlWalker.h"

namespace tekvino {

// Gathers the written fields of a feed's items, each from its own element: a format says
// which elements are items and which of an item's child elements hold its fields. Elements
// outside the items are passed over; after the 40th item the walk stops. The base that
// relative links resolve against is the feed's address, or the xml:base in scope.
class ItemElementReader : public XmlReader {
 public:
  ItemElementReader(std::string_view document, std::string_view feedAddress)
      : document_(document), feedAddress_(feedAddress) {}

  void Start(const XmlElement& element) final;
  void End(const XmlElement& element, std::size_t contentEnd) final;
  bool Done() const final;

  const std::vector<WrittenItem>& Items() const { return items_; }

 protected:
  ~ItemElementReader() = default;

  virtual bool IsItem(const XmlElement& element) const = 0;
  // A child element of the current item has begun.
  virtual void ChildStarted(const XmlElement& /*element*/) {}
  // A child element of the current item has ended; `written` is its content as written.
  virtual void ChildEnded(const XmlElement& element, std::string_view written) = 0;
  // The current item has ended: its fields are complete.
  virtual WrittenItem Finish() = 0;

  // The base in scope at the element just started or ended, its own xml:base included.
  std::string_view Base();

 private:
  // An xml:base as written, resolved only once a link asks for it: a document may give
  // every element one, and resolving costs as much as the base is long.
  struct ScopedBase {
    std::size_t depth;
    std::string written;
    std::optional<std::string> resolved;
  };

  std::string_view document_;
  std::string_view feedAddress_;
  std::vector<ScopedBase> bases_;
  std::vector<WrittenItem> items_;
  std::size_t depth_ = 0;
  std::size_t itemDepth_ = 0;  // 0 outside an item
};

}  // namespace tekvino
