/*
 * Slides a bar up from below the screen to show one queued alert, and down again at a click.
 * ShowNextAlert() dresses the bar and SlideBar() then picks the direction from the bar's position;
 * the order matters, since the cue at the end of the rise depends on the level set before it. The
 * slide timer moves the bar and, after a descent, starts over while alerts wait. A second timer
 * pulses the gradient while the bar is up and now and then brings the alert's age and the waiting
 * count up to date.
 */
#include "bar/TFormTK.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "bar/EaseStep.h"
#include "bar/FontScale.h"
#include "bar/HintController.h"
#include "bar/LevelStyle.h"
#include "bar/PieceMouse.h"
#include "engine/AgeText.h"
#include "platform/QtText.h"

namespace tekvino {

namespace {

constexpr int kGradientTop = 1;
constexpr int kGradientHeight = 36;
constexpr int kLabelPoints = 12;
constexpr int kFormFontPixels = 16;
constexpr int kSlideDivisor = 8;
constexpr float kSlideTolerance = 1.0F;
// The pulse: Shift climbs by one every slow tick and drops by 21 every fast tick; the slow
// ticks begin below -75 and the fast ones above 35.
constexpr int kGradientStep = 1;
constexpr int kFastDrop = 20;
constexpr int kSlowBelow = -75;
constexpr int kFastAbove = 35;
constexpr int kRiseShift = -100;
// The slow climb goes one by one and so meets this value once in each pass. The fast drop from 36
// runs through 15, -6, -27, -48, -69 and -90 and steps over it.
constexpr int kAgeCheckShift = -40;
constexpr int kAgeRefreshPass = 4;
constexpr int kPassesPerRound = 8;
constexpr int kFirstSilentLevel = 5;
const char* const kFontName = "Century Gothic";

}  // namespace

// Window managers keep ordinary windows on the screen, and the hidden bar has to stand below
// it: the bar bypasses the manager (an override-redirect window), which also keeps it off
// every taskbar.
TFormTK::TFormTK(const ScreenMetrics& screen, CueOutput& cues, UrlOpener& urlOpener,
                 const Clock& clock, const Settings& settings, QString programFolder)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus),
      screen_(screen),
      cues_(cues),
      urlOpener_(urlOpener),
      clock_(clock),
      settings_(settings),
      programFolder_(programFolder),
      imagesFolder_(programFolder_.filePath("Images")),
      barColour_(QColor::fromRgb(kDesignBarColour)),
      gradient_(new GradientAnim(this)),
      hints_(settings.podpowiedzi ? new HintController(this) : nullptr),
      pieces_(this, LabelFont(), hints_,
              BarActions{[this] { AlertClick(); }, [this] { ReadLaterClick(); },
                         [this] { OpenNowClick(); }, [this] { Popup_PrzeczytaneClick(); }}) {
  setObjectName("FormTK");
  setWindowTitle("Tekvino");
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont font(kFontName);
  font.setPixelSize(kFormFontPixels);
  setFont(font);

  const QRect area = screen_.PrimaryWorkArea();
  setGeometry(area.left(), HiddenTop(), area.width(), kDesignHeight);

  // Level 1 must have a scheme, as the result is used without a test.
  const LevelStyle design = *StyleForLevel(1);
  gradient_->SetColours(design.begin, design.end);
  gradient_->setGeometry(0, kGradientTop, width(), kGradientHeight);
  gradient_->setCursor(Qt::PointingHandCursor);
  new PieceMouse(
      gradient_, [this] { GradientAnimClick(); }, [this] { Popup_PrzeczytaneClick(); });
  // Keeps the gradient beneath the bar's other child widgets.
  gradient_->lower();

  slideTimer_.setObjectName("Tim_Animuj");
  slideTimer_.setInterval(kSlideIntervalMs);
  slideTimer_.setTimerType(Qt::PreciseTimer);
  connect(&slideTimer_, &QTimer::timeout, this, &TFormTK::Tim_AnimujTimer);
  pulseTimer_.setObjectName("Tim_GradAnim");
  pulseTimer_.setInterval(kPulseFastMs);
  pulseTimer_.setTimerType(Qt::PreciseTimer);
  connect(&pulseTimer_, &QTimer::timeout, this, &TFormTK::Tim_GradAnimTimer);

  pieces_.LoadSkins(imagesFolder_);
}

TFormTK::~TFormTK() = default;

QFont TFormTK::LabelFont() const {
  QFont font(kFontName);
  font.setBold(true);
  font.setPixelSize(DeclaredFontPixels(ScaleFontSize(kLabelPoints), screen_.LogicalDpi()));
  return font;
}

int TFormTK::ScaleFontSize(int points) const {
  return tekvino::ScaleFontSize(points, screen_.LogicalDpi());
}

// A desktop 1080 pixels high puts the hidden bar's top at 1081.
int TFormTK::HiddenTop() const { return screen_.VirtualDesktopHeight() + 1; }

// Measured from the work area's height, not its bottom edge: with a panel along the top the
// bar rests that much higher.
int TFormTK::ShownTop() const { return screen_.PrimaryWorkArea().height() - height(); }

// Does nothing unless the bar is at rest in its hidden place. An alert arriving at another time
// waits in the queue until the end of a descent picks it up.
void TFormTK::QueueAlertPresent() {
  if (y() != HiddenTop() || slideTimer_.isActive()) return;
  ShowNextAlert();
  SlideBar();
}

void TFormTK::ShowNextAlert() {
  std::optional<Alert> next = queue_.TakeNext();
  if (!next) return;
  // The level and its colours change only together with the icon; if that fails to load, the bar
  // keeps the former ones and still shows the new texts.
  if (pieces_.I_AlertIkona->Load(
          imagesFolder_.filePath(QString("alert_%1.png").arg(next->level)))) {
    gradient_->SetTag(next->level);
    if (const std::optional<LevelStyle> style = StyleForLevel(next->level)) {
      barColour_ = style->end;
      gradient_->SetColours(style->begin, style->end);
      update();
    }
  }
  pieces_.Place(1, 1, width());
  pieces_.L_AlertLewy->SetText(FromWin1250(next->dateText));
  pieces_.L_AlertTresc->SetText(FromWin1250(next->DisplayText()));
  pieces_.Place(2, 8, width());
  // Moved last, once the texts have been read from it.
  current_ = std::move(next);
}

// A bar at its hidden place goes up; at any other height, even halfway through a rise, it goes
// down.
void TFormTK::SlideBar() {
  const int top = y();
  if (top >= HiddenTop()) {
    tag_ = Direction::kUp;
    ageRefreshCounter_ = 0;
    // At -100 the end colour has moved all the way to the begin colour, so the bar rises in one
    // plain colour.
    gradient_->SetShift(kRiseShift);
    pieces_.Place(2, 5, width());
    ShowWaitingCount();
    if (!isVisible()) show();
  } else {
    tag_ = Direction::kDown;
    // Saved links wait until no alert is queued, so they open on the descent that ends a series.
    if (!readLater_.Empty() && queue_.Empty()) OpenReadLaterLinks();
  }
  pulseSkipsAgeCheck_ = tag_ == Direction::kUp;
  if (tag_ == Direction::kUp) {
    if (!pulseTimer_.isActive()) pulseTimer_.start();
  } else {
    pulseTimer_.stop();
  }
  // Tests the same reading of y() as the branch above, so target and direction agree.
  slideTarget_ = top < HiddenTop() ? HiddenTop() : ShownTop();
  SetStayOnTop(false);
  if (!slideTimer_.isActive()) slideTimer_.start();
}

// Every link, however many, newest first, then one click for all of them.
void TFormTK::OpenReadLaterLinks() {
  for (const std::string& link : readLater_.TakeAllNewestFirst()) {
    urlOpener_.Open(link);
  }
  PlayCue("clicker");
}

void TFormTK::Tim_AnimujTimer() {
  const int top = y();
  // Whole-number division: 37 pixels to go give a step of 4, so the step shrinks as the bar nears
  // its target.
  const auto step = static_cast<float>(std::abs(top - slideTarget_) / kSlideDivisor);
  auto current = static_cast<float>(top);
  if (EaseStep(current, static_cast<float>(slideTarget_), step, kSlideTolerance)) {
    move(x(), static_cast<int>(std::lround(current)));
    return;
  }
  slideTimer_.stop();
  // Where the bar cannot stand below the screen it is hidden instead, and SlideBar() shows it
  // again for the next rise.
  if (tag_ == Direction::kDown && !screen_.CanStandBelowScreen()) hide();
  if (tag_ == Direction::kUp) {
    // Levels from 5 up rise without a sound; level 3 plays alert3.mp3.
    if (gradient_->Tag() < kFirstSilentLevel) PlayCue("alert" + std::to_string(gradient_->Tag()));
    const QRect area = screen_.PrimaryWorkArea();
    // The work area may have changed since the bar was built, so position and width are taken
    // anew. tag_ is still up, which keeps resizeEvent() from sending the bar back down.
    setGeometry(area.left(), y(), area.width(), height());
    SetStayOnTop(true);
  }
  // Only after a descent: a raised bar keeps its alert until it is sent down.
  if (!queue_.Empty() && tag_ != Direction::kUp) {
    ShowNextAlert();
    SlideBar();
  }
}

void TFormTK::Tim_GradAnimTimer() {
  // The shift and an age refresh may both change in one tick; the gradient repaints once at the
  // end.
  gradient_->BeginUpdate();
  const int shift = gradient_->Shift();
  // The timer's interval also serves as the record of the phase. After a rise at -100 the slow
  // phase climbs to 36, the fast one drops to -90 in six ticks, and the slow one takes over from
  // there.
  if (shift < kSlowBelow && pulseTimer_.interval() != kPulseSlowMs) {
    pulseTimer_.setInterval(kPulseSlowMs);
  } else if (shift > kFastAbove && pulseTimer_.interval() != kPulseFastMs) {
    pulseTimer_.setInterval(kPulseFastMs);
  }
  gradient_->SetShift(pulseTimer_.interval() == kPulseFastMs ? shift - kGradientStep - kFastDrop
                                                             : shift + kGradientStep);
  if (pulseSkipsAgeCheck_) {
    pulseSkipsAgeCheck_ = false;
  } else if (gradient_->Shift() == kAgeCheckShift) {
    // The age is refreshed on the 4th pass, and the count returns to 0 on the 8th, so the next
    // refreshes fall on passes 12 and 20.
    if (++ageRefreshCounter_ == kAgeRefreshPass) RefreshAge();
    if (ageRefreshCounter_ >= kPassesPerRound) ageRefreshCounter_ = 0;
  }
  gradient_->EndUpdate();
}

// The age is worked out from the alert's own publication time, and the content is rebuilt
// from its parts, so a title holding three blanks stays whole.
void TFormTK::RefreshAge() {
  ShowWaitingCount();
  if (current_) {
    // Capped before the cast below, because a larger count would not fit in 32 bits.
    const std::int64_t minutes =
        std::min<std::int64_t>(ElapsedMinutes(clock_.Now(), current_->published),
                               std::numeric_limits<std::int32_t>::max());
    current_->ageText = AgeText(static_cast<std::int32_t>(minutes));
    pieces_.L_AlertTresc->SetText(FromWin1250(current_->DisplayText()));
  }
  pieces_.Place(2, 7, width());
}

void TFormTK::ShowWaitingCount() {
  const bool waiting = !queue_.Empty();
  pieces_.I_AlertPrawy1->setVisible(waiting);
  pieces_.L_AlertPrawy1->setVisible(waiting);
  pieces_.L_AlertPrawy1->SetText(QString::number(queue_.Size()));
}

void TFormTK::AlertClick() { SlideBar(); }

void TFormTK::GradientAnimClick() { SlideBar(); }

void TFormTK::ReadLaterClick() {
  const std::string link = FindCurrentAlertLink();
  if (link.empty()) return;
  // Added before the slide, because SlideBar() opens the saved links at once when no alert waits,
  // this one among them.
  readLater_.Add(link);
  SlideBar();
}

void TFormTK::OpenNowClick() {
  const std::string link = FindCurrentAlertLink();
  if (link.empty()) return;
  urlOpener_.Open(link);
  PlayCue("clicker");
  SlideBar();
}

void TFormTK::Popup_PrzeczytaneClick() {
  // Emptied first, so that no further alert follows the descent and any saved links open with it.
  queue_.Clear();
  SlideBar();
}

std::string TFormTK::FindCurrentAlertLink() const { return current_ ? current_->link : ""; }

void TFormTK::PlayCue(const std::string& name) {
  // A cue is optional: with sound off, no output or no file, the bar carries on in silence.
  if (!settings_.dzwiek) return;
  if (!cues_.Open()) return;
  const QString path = programFolder_.filePath(QString::fromStdString(name) + ".mp3");
  if (!QFileInfo(path).isFile()) return;
  cues_.Play(path);
}

void TFormTK::FormShowSettings() { resize(width(), kHeight); }

void TFormTK::ShowParked() {
  if (screen_.CanStandBelowScreen()) show();
}

// An override-redirect window is stacked by the X server alone: raising it at rest puts it
// above the window manager's windows, and nothing lowers it again.
void TFormTK::SetStayOnTop(bool stayOnTop) {
  stayOnTop_ = stayOnTop;
  if (stayOnTop_) raise();
}

void TFormTK::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  gradient_->setGeometry(0, kGradientTop, width(), kGradientHeight);
  // A bar that is down is put back at its hidden place, while a raised one has its pieces laid out
  // for the new width.
  if (tag_ == Direction::kDown) {
    move(x(), HiddenTop());
  } else {
    pieces_.Place(1, 8, width());
  }
}

void TFormTK::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The gradient starts one row down, so this colour stays visible as the line along the top edge.
  painter.fillRect(rect(), barColour_);
}

}  // namespace tekvino
