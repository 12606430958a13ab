#include "app/Program.h"

#include <QMessageBox>

#include "app/UpdateCycle.h"
#include "bar/TickerBar.h"
#include "engine/IniFile.h"

namespace tekvino {

Program::Program(QString programFolder)
    : programFolder_(std::move(programFolder)), locale_(SystemLocaleInfo()) {}

Program::~Program() {
  // Nothing may call back into the bar while it goes: the cycle and the timer go first.
  updateTimer_.stop();
  downloader_.AbortAll();
  cycle_.reset();
  bar_.reset();
}

void Program::Start() {
  config_ = LoadConfig(IniFile::Load((programFolder_ + "/config.ini").toStdString()),
                       locale_.decimalSeparator);
  updateTimer_.setInterval(config_.settings.updateIntervalMs);

  bar_ = std::make_unique<TickerBar>(TickerBar::Services{screen_, audio_, urlOpener_, clock_},
                                     config_.settings, lists_, programFolder_);
  cycle_ = std::make_unique<UpdateCycle>(
      UpdateCycle::Services{downloader_, connection_, fullScreen_, tray_, clock_},
      UpdateCycle::State{config_.settings, config_.feeds, lists_, locale_},
      [this] { return bar_->width(); });
  connect(cycle_.get(), &UpdateCycle::presentRequested, bar_.get(), &TickerBar::PresentIfIdle);
  connect(cycle_.get(), &UpdateCycle::dateUnrecognised, this, &Program::ShowUnrecognisedDate);
  connect(cycle_.get(), &UpdateCycle::patternFailed, this, &Program::ShowPatternError);
  connect(&updateTimer_, &QTimer::timeout, cycle_.get(), &UpdateCycle::OnUpdateTimer);

  if (!config_.settings.skipStartupUpdate) cycle_->StartUpdate();
  if (config_.feeds.hasFeeds) updateTimer_.start();

  // The first cycle only started its downloads: the bar takes its final height before any
  // alert can reach it.
  bar_->ShowParked();
  bar_->TakeFinalHeight();
}

void Program::ShowUnrecognisedDate(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("error: ") + text,
                  QMessageBox::Ok);
  box.exec();
}

void Program::ShowPatternError(const QString& message) {
  QMessageBox::critical(nullptr, QStringLiteral("Tekvino"), message);
}

}  // namespace tekvino
