// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileInfo>
#include <QRect>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/ScreenMetrics.h"
#include "platform/UrlOpener.h"

namespace tekvino {

// One screen, 1920 x 1080 at 96 pixels per inch, its work area reaching the bottom edge.
class FakeScreen final : public ScreenMetrics {
 public:
  int VirtualDesktopHeight() const override { return desktopHeight; }
  QRect PrimaryWorkArea() const override { return workArea; }
  int LogicalDpi() const override { return dpi; }
  bool CanStandBelowScreen() const override { return standsBelowScreen; }

  int desktopHeight = 1080;
  QRect workArea = QRect(0, 0, 1920, 1080);
  int dpi = 96;
  bool standsBelowScreen = true;
};

// What the bar hands to the outside world, in order: "open <link>" and "cue <file name>".
using OutsideLog = std::vector<std::string>;

class RecordingAudio final : public AudioOutput {
 public:
  explicit RecordingAudio(OutsideLog& log) : log_(log) {}
  bool Open() override {
    ++openCalls;
    return opens;
  }
  void Play(const QString& path) override {
    log_.push_back("cue " + QFileInfo(path).fileName().toStdString());
  }

  bool opens = true;
  int openCalls = 0;

 private:
  OutsideLog& log_;
};

// Answers every address with the outcome it is set to, after the call, as the desktop does.
class LoggingUrlOpener final : public UrlOpener {
 public:
  explicit LoggingUrlOpener(OutsideLog& log) : log_(log) {}
  void Open(const std::string& url, std::function<void(Outcome)> answered) override {
    log_.push_back("open " + url);
    QTimer::singleShot(0, [answered, outcome = outcome] { answered(outcome); });
  }

  Outcome outcome = Outcome::kHandedOver;

 private:
  OutsideLog& log_;
};

}  // namespace tekvino
