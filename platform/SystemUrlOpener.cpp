#include "platform/SystemUrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "engine/Win1250.h"
#include "net/WebUrl.h"

namespace tekvino {

void SystemUrlOpener::Open(const std::string& url) {
  // Feeds often wrap the link text in line breaks.
  const QUrl address(QString::fromStdString(Win1250ToUtf8(url)).trimmed());
  if (IsWebUrl(address)) QDesktopServices::openUrl(address);
}

}  // namespace tekvino
