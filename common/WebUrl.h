#pragma once

#include <QUrl>

namespace tekvino {

// Only addresses of web pages are fetched or opened: http or https with a host.
bool IsWebUrl(const QUrl& url);

}  // namespace tekvino
