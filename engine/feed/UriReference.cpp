// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feed/UriReference.h"

#include <cctype>
#include <cstddef>
#include <optional>

namespace tekvino {
namespace {

// Resolves a reference against a base by splitting both into these parts, choosing each part from
// one or the other, and joining them again. An optional part that is absent differs from one that
// is empty: "a?" has an empty query, "a" has none, and the joined text keeps the difference. The
// parts are views into the text given to Split, so that text must outlive them.
struct UriParts {
  std::optional<std::string_view> scheme;
  std::optional<std::string_view> authority;
  std::string_view path;
  std::optional<std::string_view> query;
  std::optional<std::string_view> fragment;
};

// The scheme, when the text begins with one: a letter, then letters, digits, "+", "-" or
// ".", up to a ":" that comes before any "/", "?" or "#".
std::optional<std::string_view> SchemeOf(std::string_view text) {
  const std::size_t colon = text.find(':');
  // With none of "/?#" in the text the search gives npos, which is never below the colon. In
  // "a/b:c" the slash at 1 comes before the colon at 3, so there is no scheme.
  if (colon == std::string_view::npos || colon == 0 || text.find_first_of("/?#") < colon ||
      !std::isalpha(static_cast<unsigned char>(text.front()))) {
    return std::nullopt;
  }
  for (const char c : text.substr(0, colon)) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
      return std::nullopt;
    }
  }
  return text.substr(0, colon);
}

// The order of the cuts matters. The fragment goes before the query, since a "?" after "#" belongs
// to the fragment: "a#b?c" has the fragment "b?c" and no query. The authority is sought last, so
// that its end is found even when no "/" follows it.
UriParts Split(std::string_view text) {
  UriParts parts;
  if ((parts.scheme = SchemeOf(text))) text.remove_prefix(parts.scheme->size() + 1);
  if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) {
    parts.fragment = text.substr(hash + 1);
    text = text.substr(0, hash);
  }
  if (const std::size_t question = text.find('?'); question != std::string_view::npos) {
    parts.query = text.substr(question + 1);
    text = text.substr(0, question);
  }
  if (text.starts_with("//")) {
    const std::size_t slash = text.find('/', 2);
    parts.authority = text.substr(2, slash == std::string_view::npos ? text.size() - 2 : slash - 2);
    text = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
  }
  parts.path = text;
  return parts;
}

// Section 5.2.4: "." and ".." segments taken out.
std::string WithoutDotSegments(std::string_view input) {
  std::string output;
  // Each round takes at least one character off the input, so the loop ends.
  while (!input.empty()) {
    if (input.starts_with("../")) {
      input.remove_prefix(3);
    } else if (input.starts_with("./")) {
      input.remove_prefix(2);
    } else if (input.starts_with("/./")) {
      // The second slash stays to begin the next segment: "/./b" becomes "/b".
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.starts_with("/../") || input == "/..") {
      // The last segment written is taken back with its slash. For "/a/b/../c" the output "/a/b"
      // shrinks to "/a" and "/c" is left to read, giving "/a/c". With nothing to take back the
      // output is empty, so "/../x" gives "/x".
      input = input.size() == 3 ? std::string_view("/") : input.substr(3);
      const std::size_t last = output.rfind('/');
      output.resize(last == std::string::npos ? 0 : last);
    } else if (input == "." || input == "..") {
      input = {};
    } else {
      // A leading slash is moved together with its segment, so the search for the next one starts
      // behind it.
      const std::size_t next = input.find('/', input.starts_with('/') ? 1 : 0);
      const std::size_t length = next == std::string_view::npos ? input.size() : next;
      output += input.substr(0, length);
      input.remove_prefix(length);
    }
  }
  return output;
}

// Section 5.2.3: a relative path joined to the base's directory.
std::string Merge(const UriParts& base, std::string_view path) {
  if (base.authority && base.path.empty()) return "/" + std::string(path);
  const std::size_t slash = base.path.rfind('/');
  if (slash == std::string_view::npos) return std::string(path);
  return std::string(base.path.substr(0, slash + 1)) + std::string(path);
}

}  // namespace

std::string ResolveUri(std::string_view base, std::string_view reference) {
  const UriParts baseParts = Split(base);
  // Past this point the base has a scheme, which the joining below relies on.
  if (reference.empty() || SchemeOf(reference) || !baseParts.scheme) {
    return std::string(reference);
  }
  const UriParts relative = Split(reference);
  std::optional<std::string_view> authority = baseParts.authority;
  std::string path;
  std::optional<std::string_view> query = relative.query;
  if (relative.authority) {
    authority = relative.authority;
    path = WithoutDotSegments(relative.path);
  } else if (relative.path.empty()) {
    path = baseParts.path;
    // A reference of "#top" keeps the base's query, while "?id=3" replaces it, even when the new
    // one is empty.
    if (!query) query = baseParts.query;
  } else if (relative.path.starts_with('/')) {
    path = WithoutDotSegments(relative.path);
  } else {
    path = WithoutDotSegments(Merge(baseParts, relative.path));
  }

  std::string resolved(*baseParts.scheme);
  resolved += ':';
  if (authority) {
    resolved += "//";
    resolved += *authority;
  }
  resolved += path;
  if (query) {
    resolved += '?';
    resolved += *query;
  }
  if (relative.fragment) {
    resolved += '#';
    resolved += *relative.fragment;
  }
  return resolved;
}

}  // namespace tekvino
