// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tekvino {

// Sizes the window to fit the work area of its screen and puts it in the middle, so that no
// part of it opens off the screen, whatever size it was given or remembered.
void PlaceInScreenCentre(QWidget& window);

}  // namespace tekvino
