// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tekvino {

// One element as the walker met it. Views into the document.
struct XmlElement {
  std::string_view name;        // as written, prefix included
  std::string_view space;       // the namespace its prefix is bound to; empty for none
  std::string_view local;       // the name without its prefix
  std::string_view attributes;  // the start tag's text after the name, as written
  std::size_t contentBegin;     // the document index right after the start tag
};

// What a walk tells its reader, element by element, in document order.
class XmlReader {
 public:
  virtual void Start(const XmlElement& element) = 0;
  // The element's content is the document from element.contentBegin up to contentEnd.
  virtual void End(const XmlElement& element, std::size_t contentEnd) = 0;
  // Whether the reader has all it wants: the walk stops.
  virtual bool Done() const = 0;

 protected:
  ~XmlReader() = default;
};

// The first thing that kept the document from being well-formed, if anything did.
struct XmlFault {
  bool any = false;
  std::size_t line = 0;    // counted from 1
  std::size_t column = 0;  // counted from 1, in bytes
  std::string what;
};

// Walks a document that may not be well-formed, as far as it goes, in one pass: time and
// memory grow linearly with its length whatever it holds. Nothing is ever fetched and no
// entity is expanded: a document type declaration is skipped whole. An end tag closes the
// innermost open element of its name and every element inside it; one that closes nothing
// is passed over, as are elements nested more than 1000 deep. A start tag named in `unnestable`
// first closes an open element of the same name, so an item whose end tag is missing ends where the
// next item begins. Prefixes are resolved through the namespace declarations in scope; a few
// conventional ones that a document uses without declaring (dc, rdf, atom) stand for their usual
// namespaces.
XmlFault WalkXml(std::string_view document, XmlReader& reader,
                 std::span<const std::string_view> unnestable = {});

}  // namespace tekvino
