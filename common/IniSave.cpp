// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/IniSave.h"

#include <QDir>
#include <QFileInfo>

#include "common/FileMessages.h"

namespace tekvino {

// Runs one edit of an ini file as load, change and save, and returns a failed load or save as a
// Polish sentence. An empty result means the file was saved; after a failed load, change is not
// called.
std::optional<QString> UpdateIniFile(const QString& path,
                                     const std::function<void(IniFile&)>& change) {
  LoadedIni loaded = IniFile::Load(path.toStdString());
  if (loaded.error) return ReadRefusal(loaded.error->file, loaded.error->reason);
  change(loaded.ini);
  QDir().mkpath(QFileInfo(path).path());
  if (const std::optional<IniSaveError> error = loaded.ini.Save(path.toStdString())) {
    return WriteRefusal(error->file, error->reason);
  }
  return std::nullopt;
}

}  // namespace tekvino
