// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tekvino {

// The bar was drawn at 96 pixels per inch; at the common larger resolutions its label font is
// given in fewer points, and the result is then declared at 96 pixels per inch again.
int ScaleFontSize(int points, int logicalDpi);

// How many pixels high a font of the given points is drawn once it has been declared at 96
// pixels per inch on a screen of logicalDpi: the size is converted for the screen twice.
int DeclaredFontPixels(int points, int logicalDpi);

}  // namespace tekvino
