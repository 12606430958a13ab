// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WebUrl.h"

#include <algorithm>

namespace tekvino {

bool IsWebUrl(const QUrl& url) {
  const QString scheme = url.scheme();
  return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

std::optional<QUrl> WebUrlFromText(const QString& text) {
  const QString address = text.trimmed();
  // This must precede the parsing: QUrl's default tolerant mode would encode an inner blank as %20
  // instead of refusing it.
  const bool broken = std::any_of(address.begin(), address.end(), [](QChar c) {
    return c.unicode() <= u' ' || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
  });
  if (broken) return std::nullopt;
  QUrl url(address);
  if (!IsWebUrl(url)) return std::nullopt;
  return url;
}

}  // namespace tekvino
