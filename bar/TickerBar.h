// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDir>
#include <QString>
#include <QWidget>
#include <optional>
#include <set>
#include <string>

#include "bar/BarPieces.h"
#include "bar/BarPulse.h"
#include "bar/BarSlide.h"
#include "bar/CuePlayer.h"
#include "bar/GradientBackground.h"
#include "engine/Alert.h"
#include "engine/AlertLists.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "platform/AudioOutput.h"
#include "platform/ScreenMetrics.h"
#include "platform/UrlOpener.h"

namespace tekvino {

// The bar: a borderless strip at the bottom of the screen that rises with one alert at a time,
// pulses while it is up, and goes down again when the user acts on it. It waits just below
// the virtual desktop while nothing is shown.
class TickerBar : public QWidget {
  Q_OBJECT

 public:
  struct Services {
    const ScreenMetrics& screen;
    AudioOutput& audio;
    UrlOpener& urlOpener;
    const Clock& clock;
  };

  static constexpr int kDesignHeight = 38;
  static constexpr int kHeight = 37;

  // assetsFolder holds Images/ and the cues.
  TickerBar(Services services, const Settings& settings, AlertLists& lists,
            const QString& assetsFolder);
  ~TickerBar() override;

  // The end of an update cycle: when the bar stands hidden and still, the next alert goes on
  // it and it rises.
  void PresentIfIdle();
  // Dresses the bar with the next waiting alert; nothing when none waits.
  void ShowNextAlert();
  // Sends the bar up when it is hidden, otherwise down.
  void SlideBar();
  // The counter beside the clock shows how many alerts wait now, and the clock and the
  // counter show only while some do: told whenever the queue grows or shrinks.
  void ShowWaitingCount();
  // The hints of the pieces, "Podpowiedzi", on or off from now.
  void ShowHints(bool on);

  // What the pieces do when they are clicked.
  void SkipAlert();
  void SaveForLater();
  void OpenNow();
  // "Uznaj wszystko za przeczytane": drops every waiting alert, counts the one on show as
  // read, then moves the bar.
  void MarkAllRead();

  // The first show: the bar takes its final height.
  void TakeFinalHeight();
  // Shows the bar at its hidden position where a window may stand below the screen; elsewhere
  // it stays unmapped until it rises.
  void ShowParked();
  int ScaleFontSize(int points) const;
  // The link of the alert on show; empty before the first alert.
  std::string CurrentLink() const;

  // The bar's parts, the one way in for tests and benchmarks: the bar alone drives them.
  struct Parts {
    BarPulse& pulse;
    BarSlide& slide;
    CuePlayer& cues;
    const std::optional<Alert>& current;  // the alert dressed last, read or not
  };
  Parts Inside() { return {pulse_, slide_, cues_, current_}; }
  // The alert on show while the user has not acted on it yet: it still counts as waiting.
  // Null when there is none.
  const Alert* UnreadAlert() const { return unread_ ? &*current_ : nullptr; }

 signals:
  // What waits or stands on the bar changed: an alert was taken, acted on or put aside, or
  // a link put aside was opened.
  void listsChanged();
  // The desktop could not open the link of an alert or of the read-later list, or it is no
  // web address and was never handed over.
  void linkNotOpened(const QString& link, bool notWebAddress);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void DressForLevel(int level);
  void MarkShownRead();
  void RefreshAge();
  std::string AgeNow(const Alert& alert) const;
  enum class LinkFrom { kAlert, kReadLater };
  void OpenReadLaterLinks();
  void OpenLink(const std::string& link, LinkFrom from);
  void LinkAnswered(const std::string& link, LinkFrom from, UrlOpener::Outcome outcome);
  void SlideArrived(BarSlide::Direction direction);
  QFont LabelFont() const;

  const ScreenMetrics& screen_;
  UrlOpener& urlOpener_;
  const Clock& clock_;
  AlertLists& lists_;
  const QDir imagesFolder_;  // skins and level icons
  CuePlayer cues_;

  std::optional<Alert> current_;
  bool unread_ = false;
  std::set<std::string> handingOver_;  // read-later links the desktop has not answered for
  QColor barColour_;

  GradientBackground* gradient_;
  HintController* hints_;
  BarPieces pieces_;
  BarPulse pulse_;
  BarSlide slide_;
};

}  // namespace tekvino
