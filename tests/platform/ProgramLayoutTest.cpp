// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include <gtest/gtest.h>

#include "tests/platform/QStringPrinter.h"
#include "tests/support/ScopedEnvironment.h"

namespace tekvino {
namespace {

using namespace Qt::StringLiterals;

// Fake copies of the program, each an empty executable file in folders of a temporary root.
class ProgramLayoutTest : public testing::Test {
 protected:
  QString Path(const QString& relative) const { return root_.filePath(relative); }

  // Creates the parent folders first, since opening a QFile does not. Opening for writing is
  // enough to make the empty file, and the owner's execute bit is added to whatever permissions it
  // got. Returns the full path, ready for Detect.
  QString MakeExecutable(const QString& relative) const {
    const QString executable = Path(relative);
    QDir().mkpath(QFileInfo(executable).path());
    QFile file(executable);
    file.open(QIODevice::WriteOnly);
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    return executable;
  }

  // Must stay declared before the two environment members, whose initialisers build their paths
  // from it. The config and state folders are only named there, not created, which
  // NothingIsCreatedOnDisk depends on.
  QTemporaryDir root_;
  ScopedEnvironment configHome_{{"XDG_CONFIG_HOME", root_.filePath(u"config"_s).toUtf8()}};
  ScopedEnvironment stateHome_{{"XDG_STATE_HOME", root_.filePath(u"state"_s).toUtf8()}};
};

// The install folders come from the build and are joined below a made-up prefix: with "bin" the
// executable would be prefix/bin/tekvino. The tests so follow whatever layout is configured.
const QString kBinDir = QStringLiteral(TEKVINO_INSTALL_BINDIR);
const QString kDataDir = QStringLiteral(TEKVINO_INSTALL_DATADIR);

TEST_F(ProgramLayoutTest, PortableKeepsEverythingBesideAnExecutableWithImages) {
  const QString executable = MakeExecutable(u"unpacked/tekvino"_s);
  // This folder is what makes the copy portable; the config and state paths then ignore the XDG
  // homes that the fixture has set.
  QDir().mkpath(Path(u"unpacked/Images"_s));

  const ProgramLayout layout = ProgramLayout::Detect(executable);
  EXPECT_EQ(layout.assets, Path(u"unpacked"_s));
  EXPECT_EQ(layout.ImagesFolder(), Path(u"unpacked/Images"_s));
  EXPECT_EQ(layout.configFile, Path(u"unpacked/config.ini"_s));
  EXPECT_EQ(layout.stateFile, Path(u"unpacked/state"_s));
  EXPECT_EQ(layout.executable, executable);
}

TEST_F(ProgramLayoutTest, InstalledReadsItsPrefixDataAndKeepsConfigAndStateInTheUsersHomes) {
  const QString executable = MakeExecutable(u"prefix/"_s + kBinDir + u"/tekvino"_s);
  // The images lie in the prefix's data folder and not beside the executable, so Detect has to
  // find its way from the bin folder to the data folder.
  QDir().mkpath(Path(u"prefix/"_s + kDataDir + u"/tekvino/Images"_s));

  const ProgramLayout layout = ProgramLayout::Detect(executable);
  EXPECT_EQ(layout.assets, Path(u"prefix/"_s + kDataDir + u"/tekvino"_s));
  EXPECT_EQ(layout.ImagesFolder(), Path(u"prefix/"_s + kDataDir + u"/tekvino/Images"_s));
  EXPECT_EQ(layout.configFile, Path(u"config/tekvino/config.ini"_s));
  EXPECT_EQ(layout.stateFile, Path(u"state/tekvino/state"_s));
  EXPECT_EQ(layout.executable, executable);
}

TEST_F(ProgramLayoutTest, InstalledWithoutConfigHomeKeepsConfigInDotConfig) {
  // Overrides the fixture's value for this test. No Images folder is made at all, and the layout
  // still has to be the installed one.
  const ScopedEnvironment noConfigHome{{"XDG_CONFIG_HOME", std::nullopt}};
  const QString executable = MakeExecutable(u"prefix/"_s + kBinDir + u"/tekvino"_s);

  EXPECT_EQ(ProgramLayout::Detect(executable).configFile,
            QDir::homePath() + u"/.config/tekvino/config.ini"_s);
}

TEST_F(ProgramLayoutTest, InstalledWithoutStateHomeKeepsStateInDotLocalState) {
  const QString executable = MakeExecutable(u"prefix/"_s + kBinDir + u"/tekvino"_s);
  // Unset, empty and relative values must all give the same fallback below the home folder; the
  // relative "stan" must not be resolved against the working folder.
  for (const std::optional<QByteArray>& stateHome :
       {std::optional<QByteArray>(), std::optional<QByteArray>(""),
        std::optional<QByteArray>("stan")}) {
    // Created inside the loop, so each value applies to its own Detect call only.
    const ScopedEnvironment unusable{{"XDG_STATE_HOME", stateHome}};
    EXPECT_EQ(ProgramLayout::Detect(executable).stateFile,
              QDir::homePath() + u"/.local/state/tekvino/state"_s)
        << stateHome.value_or("unset").toStdString();
  }
}

TEST_F(ProgramLayoutTest, AFileNamedImagesMakesNoPortableCopy) {
  const QString executable = MakeExecutable(u"prefix/"_s + kBinDir + u"/tekvino"_s);
  // Makes a plain file called Images beside the executable: only a folder of that name may switch
  // to the portable layout.
  MakeExecutable(u"prefix/"_s + kBinDir + u"/Images"_s);

  EXPECT_EQ(ProgramLayout::Detect(executable).configFile, Path(u"config/tekvino/config.ini"_s));
}

TEST_F(ProgramLayoutTest, NothingIsCreatedOnDisk) {
  const QString executable = MakeExecutable(u"prefix/"_s + kBinDir + u"/tekvino"_s);
  // The result is dropped on purpose, as only side effects matter here. Both paths checked below
  // are where the fixture's variables point.
  ProgramLayout::Detect(executable);
  EXPECT_FALSE(QFileInfo::exists(Path(u"config"_s))) << "config.ini's folder waits for a save";
  EXPECT_FALSE(QFileInfo::exists(Path(u"state"_s))) << "the state's folder waits for a save";
}

}  // namespace
}  // namespace tekvino
