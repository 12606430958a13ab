// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileOpener.h"

namespace tekvino {

// The desktop's opener, which tells whether a program took the file.
class SystemFileOpener final : public FileOpener {
 public:
  void Open(const QString& path, std::function<void(bool opened)> answered) override;
};

}  // namespace tekvino
