// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace tekvino {

// Only addresses of web pages are fetched or opened: http or https with a host.
bool IsWebUrl(const QUrl& url);

// The web address a link's text names: blanks and line breaks around it are dropped, one
// inside it (or any other control character, DEL and the C1 range included, where the bytes
// Windows-1250 leaves without a character land) makes it no address at all.
std::optional<QUrl> WebUrlFromText(const QString& text);

}  // namespace tekvino
