#include "platform/SystemUrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "common/QtText.h"
#include "common/WebUrl.h"

namespace tekvino {

void SystemUrlOpener::Open(const std::string& url) {
  // Feeds often wrap the link text in line breaks.
  const QUrl address(FromWin1250(url).trimmed());
  if (IsWebUrl(address)) QDesktopServices::openUrl(address);
}

}  // namespace tekvino
