// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/program/PortableCopy.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace tekvino {
namespace {

// Lays out a runnable copy of the program in a temporary folder and writes its configuration. The
// constructor works through the steps in order, folders first because the links are placed in
// them, and returns at the first failure, so ready_ becomes true only after the last cue is
// linked. WriteConfig can then be called to fill in config.ini, for example with the text from
// ConfigWithFeeds.
bool MakePrivateFolder(const QString& path) {
  return QDir().mkpath(path) &&
         QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool LinkOrCopy(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::create_hard_link(from.toStdString(), to.toStdString(), error);
  return !error || QFile::copy(from, to);
}

}  // namespace

QByteArray ConfigWithFeeds(const std::vector<FeedEntry>& entries, bool cycleAtStart) {
  QByteArray text =
      QByteArray("[config]\nOpoznij=") + (cycleAtStart ? "0" : "1") + "\nDzwiek=0\n[adres]\n";
  // Keys count up from 0 in the order of the entries, so two feeds give lines starting "0=" and
  // "1=".
  for (std::size_t key = 0; key < entries.size(); ++key) {
    text +=
        QByteArray::number(static_cast<qulonglong>(key)) + "=" + entries[key].Text().c_str() + "\n";
  }
  return text;
}

// Beside the build folder, so that the executable can be hard-linked.
PortableCopy::PortableCopy(const QString& buildFolder)
    : root_(QDir(buildFolder).filePath(QStringLiteral("bench-layout-XXXXXX"))) {
  if (!root_.isValid() || !MakePrivateFolder(RuntimeFolder()) || !MakePrivateFolder(ConfigHome()) ||
      !QDir().mkpath(Folder())) {
    return;
  }
  const QDir build(buildFolder);
  const QDir program(Folder());
  if (!LinkOrCopy(build.filePath(QStringLiteral("tekvino")), Executable()) ||
      !QFile::link(build.filePath(QStringLiteral("Images")),
                   program.filePath(QStringLiteral("Images")))) {
    return;
  }
  for (const QString& cue : build.entryList({QStringLiteral("*.mp3")}, QDir::Files)) {
    if (!QFile::link(build.filePath(cue), program.filePath(cue))) return;
  }
  ready_ = true;
}

void PortableCopy::WriteConfig(const QByteArray& text) const {
  QFile file(QDir(Folder()).filePath(QStringLiteral("config.ini")));
  // Opening with WriteOnly truncates, so a second call replaces the earlier text; if the file
  // cannot be opened, nothing is written or reported.
  if (file.open(QIODevice::WriteOnly)) file.write(text);
}

}  // namespace tekvino
