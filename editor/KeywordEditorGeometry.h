// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/IniFile.h"

class QSplitter;
class QWidget;

namespace tekvino {

// The keyword editor's size and where its lists end and its preview begins, kept in config.ini
// ([OknoSlow]) from one opening to the next; the first opening has a size of its own.
void RestoreKeywordEditorGeometry(const IniFile& config, QWidget& window, QSplitter& splitter);
void RememberKeywordEditorGeometry(const QString& configFile, const QWidget& window,
                                   const QSplitter& splitter);

}  // namespace tekvino
