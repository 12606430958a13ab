// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/feed/ItemElementReader.h"

namespace tekvino {

// The entries of Atom 1.0 and 0.3: each <entry>'s title (text, html or xhtml, as an RSS
// title of the same text would be written), its alternate link (else its first one), and its
// date: published, else updated (Atom 1.0); issued, else modified, else created (Atom 0.3).
class AtomEntryReader final : public ItemElementReader {
 public:
  using ItemElementReader::ItemElementReader;

 private:
  // Dates by preference, the best first.
  enum DateKind { kPublished, kUpdated, kCreated, kDateKinds };

  bool IsItem(const XmlElement& element) const override;
  void ChildStarted(const XmlElement& element) override;
  void ChildEnded(const XmlElement& element, std::string_view written) override;
  WrittenItem Finish() override;

  WrittenItem current_;
  bool hasTitle_ = false;
  bool alternateFound_ = false;
  std::string dates_[kDateKinds];
};

}  // namespace tekvino
