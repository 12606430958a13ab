// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tekvino {

// Qt's own texts (the standard buttons "Tak", "Nie", "OK", the context menus of text fields)
// in Polish, whatever the system's language is: the program speaks Polish throughout. Needs
// the application object; without Qt's Polish translation installed, the texts stay English.
void InstallPolishTranslation();

}  // namespace tekvino
