// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KeywordEditorGeometry.h"

#include <QSize>
#include <QSplitter>
#include <QWidget>
#include <algorithm>
#include <string>
#include <string_view>

#include "common/IniSave.h"
#include "engine/NumberText.h"

namespace tekvino {
namespace {

// Stores the window's width and height and the width of its left pane as whole numbers in one
// section, and reads them back with a fallback for each.
constexpr std::string_view kGeometrySection = "OknoSlow";
constexpr QSize kFirstSize(1100, 650);

}  // namespace

void RestoreKeywordEditorGeometry(const IniFile& config, QWidget& window, QSplitter& splitter) {
  // A missing key is passed on as empty text, and whatever ParseInteger cannot read gives the
  // fallback, key by key.
  const auto number = [&config](const char* key, int fallback) {
    return ParseInteger(config.Value(kGeometrySection, key).value_or("")).value_or(fallback);
  };
  window.resize(number("Szerokosc", kFirstSize.width()), number("Wysokosc", kFirstSize.height()));
  // Two fifths of the first width: 1100 * 2 / 5 = 440, which leaves 660 for the preview.
  const int left = number("Podzial", kFirstSize.width() * 2 / 5);
  // A window narrower than the stored left pane would give a negative size, so the right pane gets
  // 0 instead.
  splitter.setSizes({left, std::max(0, window.width() - left)});
}

void RememberKeywordEditorGeometry(const QString& configFile, const QWidget& window,
                                   const QSplitter& splitter) {
  const QList<int> sizes = splitter.sizes();
  UpdateIniFile(configFile, [&window, &sizes](IniFile& ini) {
    ini.SetValue(kGeometrySection, "Szerokosc", std::to_string(window.width()));
    ini.SetValue(kGeometrySection, "Wysokosc", std::to_string(window.height()));
    // value(0) gives 0 if the splitter has no panes.
    ini.SetValue(kGeometrySection, "Podzial", std::to_string(sizes.value(0)));
  });
}

}  // namespace tekvino
