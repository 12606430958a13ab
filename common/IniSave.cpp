// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/IniSave.h"

#include <QDir>
#include <QFileInfo>

namespace tekvino {

std::optional<QString> UpdateIniFile(const QString& path,
                                     const std::function<void(IniFile&)>& change) {
  LoadedIni loaded = IniFile::Load(path.toStdString());
  if (loaded.error) return QString::fromStdString(loaded.error->Message());
  change(loaded.ini);
  QDir().mkpath(QFileInfo(path).path());
  if (const std::optional<IniSaveError> error = loaded.ini.Save(path.toStdString())) {
    return QString::fromStdString(error->Message());
  }
  return std::nullopt;
}

}  // namespace tekvino
