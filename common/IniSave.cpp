#include "common/IniSave.h"

#include <QDir>
#include <QFileInfo>

namespace tekvino {

std::optional<IniSaveError> SaveIniCreatingFolder(const IniFile& ini, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  return ini.Save(path.toStdString());
}

}  // namespace tekvino
