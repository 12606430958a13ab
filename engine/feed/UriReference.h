// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tekvino {

// A reference made absolute against a base by the rules of RFC 3986 (section 5.2):
// "news/1", "../a", "?id=3", "/path" and "//host/path" all resolve. A reference that names its
// own scheme, an empty one, and any reference against a base without a scheme stand as they
// are written.
std::string ResolveUri(std::string_view base, std::string_view reference);

}  // namespace tekvino
