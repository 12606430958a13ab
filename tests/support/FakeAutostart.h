#pragma once

#include <QString>

#include "platform/Autostart.h"

namespace tekvino {

// Remembers what it was told; `works` false makes every change fail.
class FakeAutostart : public Autostart {
 public:
  bool IsOn() const override { return on; }
  bool FolderExists() const override { return folderExists; }
  bool TurnOn(const QString& program) override {
    if (!works) return false;
    on = true;
    folderExists = true;
    startedProgram = program;
    return true;
  }
  bool TurnOff() override {
    if (works) on = false;
    return works;
  }

  bool on = false;
  bool folderExists = true;
  bool works = true;
  QString startedProgram;
};

}  // namespace tekvino
