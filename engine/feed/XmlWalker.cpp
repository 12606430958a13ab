// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/XmlWalker.h"

#include <algorithm>
#include <concepts>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/feed/FeedNamespaces.h"
#include "engine/feed/XmlText.h"

namespace tekvino {
namespace {

constexpr std::string_view kNameEnd = " \t\r\n/>=<\"'";
constexpr std::string_view kXmlns = "xmlns";
constexpr std::size_t kDeepest = 1000;

// Prefixes that feeds use without declaring them, and the namespaces they always mean.
constexpr std::pair<std::string_view, std::string_view> kConventionalPrefixes[] = {
    {"dc", kDublinCoreNamespace},
    {"rdf", "http://www.w3.org/1999/02/22-rdf-syntax-ns#"},
    {"atom", kAtomNamespace},
    {"xml", "http://www.w3.org/XML/1998/namespace"},
};

bool StartsName(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || c == '_' || c == ':' ||
         byte >= 0x80;
}

class Walk {
 public:
  Walk(std::string_view document, XmlReader& reader, std::span<const std::string_view> unnestable)
      : document_(document), reader_(reader), unnestable_(unnestable) {}

  XmlFault Run() {
    std::size_t at = 0;
    while (!reader_.Done()) {
      const std::size_t open = document_.find('<', at);
      if (open == std::string_view::npos) break;
      const std::string_view rest = document_.substr(open);
      std::size_t next;
      if (rest.starts_with("<!--")) {
        next = After(open + 4, "-->", "comment not closed");
      } else if (rest.starts_with("<![CDATA[")) {
        next = After(open + 9, "]]>", "CDATA section not closed");
      } else if (rest.starts_with("<!")) {
        next = SkipDeclaration(open);
      } else if (rest.starts_with("<?")) {
        next = After(open + 2, "?>", "processing instruction not closed");
      } else if (rest.starts_with("</")) {
        next = EndTag(open);
      } else if (rest.size() > 1 && StartsName(rest[1])) {
        next = StartTag(open);
      } else {
        Fault(open, "'<' that opens no markup");
        next = open + 1;
      }
      if (next == std::string_view::npos) break;
      at = next;
    }
    if (!open_.empty() && !reader_.Done()) {
      Fault(document_.size(), [this] {
        return "the document ends inside <" + std::string(open_.back().element.name) + ">";
      });
      while (!open_.empty()) Pop(document_.size());
    }
    return std::move(fault_);
  }

 private:
  struct Open {
    XmlElement element;
    std::size_t bindings;  // namespace declarations made on its start tag
  };

  static std::string Message(std::string_view text) { return std::string(text); }
  template <std::invocable Make>
  static std::string Message(const Make& make) {
    return make();
  }

  // Only the first fault is told, and only its message is ever made: a document of a million
  // faults costs no more than one of a single fault.
  template <typename What>
  void Fault(std::size_t at, const What& what) {
    if (fault_.any) return;
    const std::string_view before = document_.substr(0, at);
    const std::size_t lineStart = before.rfind('\n');
    fault_ = {.any = true,
              .line = static_cast<std::size_t>(std::ranges::count(before, '\n')) + 1,
              .column = lineStart == std::string_view::npos ? at + 1 : at - lineStart,
              .what = Message(what)};
  }

  // The index right after the marker that ends a construct begun before `from`.
  std::size_t After(std::size_t from, std::string_view marker, const char* problem) {
    const std::size_t end = document_.find(marker, from);
    if (end == std::string_view::npos) {
      Fault(document_.size(), problem);
      return end;
    }
    return end + marker.size();
  }

  // A document type declaration, internal subset included, or another "<!" declaration.
  std::size_t SkipDeclaration(std::size_t open) {
    const std::size_t stop = document_.find_first_of("[>", open + 2);
    if (stop != std::string_view::npos && document_[stop] == '[') {
      return After(stop, "]", "document type declaration not closed") == std::string_view::npos
                 ? std::string_view::npos
                 : After(stop, ">", "document type declaration not closed");
    }
    if (stop == std::string_view::npos) Fault(document_.size(), "declaration not closed");
    return stop == std::string_view::npos ? stop : stop + 1;
  }

  std::size_t StartTag(std::size_t open) {
    const std::size_t nameBegin = open + 1;
    const std::size_t nameEnd =
        std::min(document_.find_first_of(kNameEnd, nameBegin), document_.size());
    // The tag ends at its ">", outside quoted values; a "<" cannot stand in a tag, so one there
    // ends a tag whose ">" or closing quote is missing.
    std::size_t end = nameEnd;
    char quote = 0;
    for (; end < document_.size(); ++end) {
      const char c = document_[end];
      if (c == '<') break;
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        break;
      }
    }
    const bool closed = end < document_.size() && document_[end] == '>';
    if (!closed) Fault(end, "start tag not closed");
    const bool empty = closed && end > nameEnd && document_[end - 1] == '/';
    const std::size_t next = closed ? end + 1 : end;

    const std::string_view name = document_.substr(nameBegin, nameEnd - nameBegin);
    const std::size_t colon = name.find(':');
    const std::string_view prefix =
        colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
    const std::string_view local = name.substr(prefix.empty() ? 0 : colon + 1);
    if (std::ranges::find(unnestable_, local) != unnestable_.end() && IsOpen(name)) {
      CloseThrough(name, open);
    }
    // No feed nests its elements this deep: deeper ones are passed over, so that a document
    // built of nothing but start tags costs no more memory than any other.
    if (open_.size() == kDeepest) {
      Fault(open,
            [] { return "elements nested deeper than " + std::to_string(kDeepest) + " levels"; });
      return next;
    }
    const std::string_view attributes =
        document_.substr(nameEnd, (empty ? end - 1 : end) - nameEnd);
    const std::size_t bindings = Bind(attributes);
    open_.push_back({{.name = name,
                      .space = Resolve(prefix),
                      .local = local,
                      .attributes = attributes,
                      .contentBegin = next},
                     bindings});
    ++openByName_[name];
    reader_.Start(open_.back().element);
    if (empty) Pop(next);
    return next;
  }

  std::size_t EndTag(std::size_t open) {
    const std::size_t nameBegin = open + 2;
    const std::size_t nameEnd =
        std::min(document_.find_first_of(kNameEnd, nameBegin), document_.size());
    const std::string_view name = document_.substr(nameBegin, nameEnd - nameBegin);
    const std::size_t next = After(nameEnd, ">", "end tag not closed");
    if (!IsOpen(name)) {
      Fault(open, [name] { return "</" + std::string(name) + "> closes no open element"; });
    } else {
      if (const std::string_view inner = open_.back().element.name; inner != name) {
        Fault(open, [name, inner] {
          return "</" + std::string(name) + "> closes <" + std::string(inner) + "> too";
        });
      }
      CloseThrough(name, open);
    }
    return next;
  }

  bool IsOpen(std::string_view name) const {
    const auto found = openByName_.find(name);
    return found != openByName_.end() && found->second > 0;
  }

  // Every element up to and including the innermost open one of this name ends at `at`.
  // Each element is closed once, so all the closing of a walk costs one pass over them.
  void CloseThrough(std::string_view name, std::size_t at) {
    while (!open_.empty()) {
      const bool last = open_.back().element.name == name;
      Pop(at);
      if (last) return;
    }
  }

  void Pop(std::size_t contentEnd) {
    const Open closing = open_.back();
    open_.pop_back();
    --openByName_[closing.element.name];
    for (std::size_t i = 0; i < closing.bindings; ++i) {
      bindings_[declared_.back()].pop_back();
      declared_.pop_back();
    }
    reader_.End(closing.element, contentEnd);
  }

  // The namespace declarations of a start tag come into scope; how many there were.
  std::size_t Bind(std::string_view attributes) {
    std::size_t count = 0;
    ForEachAttribute(attributes, [&](std::string_view name, std::string_view value) {
      if (!name.starts_with(kXmlns)) return;
      std::string_view prefix = name.substr(kXmlns.size());
      if (!prefix.empty()) {
        if (prefix.front() != ':') return;
        prefix.remove_prefix(1);
      }
      bindings_[prefix].push_back(value);
      declared_.push_back(prefix);
      ++count;
    });
    return count;
  }

  std::string_view Resolve(std::string_view prefix) const {
    if (const auto bound = bindings_.find(prefix);
        bound != bindings_.end() && !bound->second.empty()) {
      return bound->second.back();
    }
    for (const auto& [conventional, space] : kConventionalPrefixes) {
      if (prefix == conventional) return space;
    }
    // An undeclared prefix stands for no namespace that anything is looked up by.
    return prefix;
  }

  std::string_view document_;
  XmlReader& reader_;
  std::span<const std::string_view> unnestable_;
  std::vector<Open> open_;
  std::unordered_map<std::string_view, std::size_t> openByName_;
  std::unordered_map<std::string_view, std::vector<std::string_view>> bindings_;
  std::vector<std::string_view> declared_;
  XmlFault fault_;
};

}  // namespace

XmlFault WalkXml(std::string_view document, XmlReader& reader,
                 std::span<const std::string_view> unnestable) {
  return Walk(document, reader, unnestable).Run();
}

}  // namespace tekvino
