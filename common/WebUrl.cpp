#include "common/WebUrl.h"

namespace tekvino {

bool IsWebUrl(const QUrl& url) {
  const QString scheme = url.scheme();
  return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

}  // namespace tekvino
