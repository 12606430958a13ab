// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PolishTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tekvino {

// Loads Qt's Polish texts from Qt's own translations folder; the application object owns the
// installed translator, and one that fails to load is deleted at once.
void InstallPolishTranslation() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_pl"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace tekvino
