// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileOpener.h"

namespace tekvino {

// xdg-open, which asks the desktop; it tells by its exit status whether a program took the
// file.
class SystemFileOpener final : public FileOpener {
 public:
  void Open(const QString& path, std::function<void(bool opened)> answered) override;
};

}  // namespace tekvino
