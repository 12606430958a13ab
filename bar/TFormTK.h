#pragma once

#include <QColor>
#include <QDir>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>

#include "bar/BarPieces.h"
#include "bar/CueOutput.h"
#include "bar/GradientAnim.h"
#include "bar/ScreenMetrics.h"
#include "engine/Alert.h"
#include "engine/AlertQueue.h"
#include "engine/Clock.h"
#include "engine/ReadLater.h"
#include "engine/Settings.h"
#include "platform/UrlOpener.h"

namespace tekvino {

// The bar: a borderless strip at the bottom of the screen that rises with one alert at a time,
// pulses while it is up, and goes down again when the user acts on it. It waits just below
// the virtual desktop while nothing is shown.
class TFormTK : public QWidget {
  Q_OBJECT

 public:
  // The form's Tag: where the bar is heading.
  enum class Direction { kDown, kUp };

  static constexpr int kDesignHeight = 38;
  static constexpr int kHeight = 37;
  static constexpr int kSlideIntervalMs = 30;
  static constexpr int kPulseFastMs = 20;
  static constexpr int kPulseSlowMs = 60;

  // programFolder holds Images/ and the cues.
  TFormTK(const ScreenMetrics& screen, CueOutput& cues, UrlOpener& urlOpener, const Clock& clock,
          const Settings& settings, QString programFolder);
  ~TFormTK() override;

  AlertQueue& Queue() { return queue_; }
  ReadLater& ReadLaterLinks() { return readLater_; }

  // The end of an update cycle: when the bar stands hidden and still, the next alert goes on
  // it and it rises.
  void QueueAlertPresent();
  // Dresses the bar with the next waiting alert; nothing when none waits.
  void ShowNextAlert();
  // Sends the bar up when it is hidden, otherwise down.
  void SlideBar();
  void Tim_AnimujTimer();
  void Tim_GradAnimTimer();

  void AlertClick();
  void GradientAnimClick();
  void ReadLaterClick();
  void OpenNowClick();
  // "Uznaj wszystko za przeczytane": drops every waiting alert, then moves the bar.
  void Popup_PrzeczytaneClick();

  // Plays <program folder>/<name>.mp3 when sound is on, the audio back end opens and the file
  // exists; silence otherwise.
  void PlayCue(const std::string& name);
  // The first show: the bar takes its final height.
  void FormShowSettings();
  // Shows the bar at its hidden position where a window may stand below the screen; elsewhere
  // it stays unmapped until it rises.
  void ShowParked();
  int ScaleFontSize(int points) const;
  // The link of the alert on show; empty before the first alert.
  std::string FindCurrentAlertLink() const;

  Direction Tag() const { return tag_; }
  int HiddenTop() const;
  int ShownTop() const;
  int SlideTarget() const { return slideTarget_; }
  bool IsSliding() const { return slideTimer_.isActive(); }
  bool IsPulsing() const { return pulseTimer_.isActive(); }
  int PulseIntervalMs() const { return pulseTimer_.interval(); }
  bool IsStayOnTop() const { return stayOnTop_; }
  QColor BarColour() const { return barColour_; }
  const std::optional<Alert>& CurrentAlert() const { return current_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowWaitingCount();
  void RefreshAge();
  void OpenReadLaterLinks();
  void SetStayOnTop(bool stayOnTop);
  QFont LabelFont() const;

  const ScreenMetrics& screen_;
  CueOutput& cues_;
  UrlOpener& urlOpener_;
  const Clock& clock_;
  const Settings& settings_;
  const QDir programFolder_;  // the cues
  const QDir imagesFolder_;   // skins and level icons

  AlertQueue queue_;
  ReadLater readLater_;
  std::optional<Alert> current_;

  Direction tag_ = Direction::kDown;
  int slideTarget_ = 0;
  int ageRefreshCounter_ = 0;
  bool pulseSkipsAgeCheck_ = false;  // Tim_GradAnim's Tag: the first tick of a rise
  bool stayOnTop_ = true;
  QColor barColour_;

  GradientAnim* gradient_;
  HintController* hints_;
  BarPieces pieces_;
  QTimer slideTimer_;  // Tim_Animuj
  QTimer pulseTimer_;  // Tim_GradAnim
};

}  // namespace tekvino
