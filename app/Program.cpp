#include "app/Program.h"

#include <QMessageBox>

#include "app/UpdateCycle.h"
#include "bar/TFormTK.h"
#include "engine/IniFile.h"

namespace tekvino {

Program::Program(QString programFolder)
    : programFolder_(std::move(programFolder)), locale_(SystemLocaleInfo()) {}

Program::~Program() {
  // Nothing may call back into the bar while it goes: the cycle and the timer go first.
  Tim_Aktualizuj.stop();
  downloader_.AbortAll();
  cycle_.reset();
  bar_.reset();
}

void Program::FormCreate() {
  // The autostart question belongs here, before the configuration is read.
  config_ = LoadConfig(IniFile::Load((programFolder_ + "/config.ini").toStdString()),
                       locale_.decimalSeparator);
  Tim_Aktualizuj.setInterval(config_.settings.updateIntervalMs);

  bar_ = std::make_unique<TFormTK>(screen_, cues_, urlOpener_, clock_, config_.settings,
                                   programFolder_);
  cycle_ = std::make_unique<UpdateCycle>(
      UpdateCycle::Services{downloader_, connection_, fullScreen_, tray_, clock_},
      UpdateCycle::State{config_.settings, config_.feeds, seen_, bar_->Queue(), locale_},
      [this] { return bar_->width(); });
  connect(cycle_.get(), &UpdateCycle::presentRequested, bar_.get(), &TFormTK::QueueAlertPresent);
  connect(cycle_.get(), &UpdateCycle::dateUnrecognised, this, &Program::ShowUnrecognisedDate);
  connect(cycle_.get(), &UpdateCycle::patternFailed, this, &Program::ShowPatternError);
  connect(&Tim_Aktualizuj, &QTimer::timeout, cycle_.get(), &UpdateCycle::Tim_AktualizujTimer);

  if (!config_.settings.opoznij) cycle_->StartUpdate();
  if (config_.feeds.hasFeeds) Tim_Aktualizuj.start();

  // The first cycle only started its downloads: the bar takes its final height before any
  // alert can reach it.
  bar_->ShowParked();
  FormShow();
}

void Program::FormShow() {
  // Without feeds the feed editor opens here, before the bar takes its final height.
  bar_->FormShowSettings();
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
