// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tekvino {

// Where the program finds its artwork and cues and keeps config.ini and its state. A portable
// copy (the build folder, or an unpacked one) has Images/ beside the executable and keeps
// everything there. An installed copy reads its artwork and cues from <prefix>/share/tekvino,
// keeps config.ini in $XDG_CONFIG_HOME/tekvino/ and its state in $XDG_STATE_HOME/tekvino/,
// folders that their first save creates.
struct ProgramLayout {
  QString assets;      // Images/ and the cues
  QString configFile;  // config.ini, which need not exist yet, nor its folder
  QString stateFile;   // what one run hands to the next; need not exist yet, nor its folder
  QString executable;  // what autostart and a reload start

  QString ImagesFolder() const { return assets + QStringLiteral("/Images"); }

  // The layout of the program whose executable has this absolute path.
  static ProgramLayout Detect(const QString& executable);
};

}  // namespace tekvino
