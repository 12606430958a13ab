#include "bar/TickerBar.h"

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
#include "common/QtText.h"
#include "engine/AgeText.h"

namespace tekvino {

namespace {

constexpr int kGradientTop = 1;
constexpr int kGradientHeight = 36;
constexpr int kLabelPoints = 12;
constexpr int kFormFontPixels = 16;
constexpr int kSlideDivisor = 8;
constexpr float kSlideTolerance = 1.0F;
const char* const kFontName = "Century Gothic";

}  // namespace

// Window managers keep ordinary windows on the screen, and the hidden bar has to stand below
// it: the bar bypasses the manager (an override-redirect window), which also keeps it off
// every taskbar.
TickerBar::TickerBar(Services services, const Settings& settings, AlertLists& lists,
                     const QString& assetsFolder)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus),
      screen_(services.screen),
      urlOpener_(services.urlOpener),
      clock_(services.clock),
      lists_(lists),
      imagesFolder_(QDir(assetsFolder).filePath("Images")),
      cues_(services.audio, settings, QDir(assetsFolder)),
      barColour_(QColor::fromRgb(kDesignBarColour)),
      gradient_(new GradientBackground(this)),
      hints_(settings.showHints ? new HintController(this) : nullptr),
      pieces_(this, LabelFont(), hints_,
              BarActions{.skipAlert = [this] { SkipAlert(); },
                         .saveForLater = [this] { SaveForLater(); },
                         .openNow = [this] { OpenNow(); },
                         .markAllRead = [this] { MarkAllRead(); }}),
      pulse_(*gradient_, [this] { RefreshAge(); }) {
  setObjectName("TickerBar");
  setWindowTitle("Tekvino");
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont font(kFontName);
  font.setPixelSize(kFormFontPixels);
  setFont(font);

  const QRect area = screen_.PrimaryWorkArea();
  setGeometry(area.left(), HiddenTop(), area.width(), kDesignHeight);

  const LevelStyle design = *StyleForLevel(1);
  gradient_->SetColours(design.begin, design.end);
  gradient_->setGeometry(0, kGradientTop, width(), kGradientHeight);
  gradient_->setCursor(Qt::PointingHandCursor);
  new PieceMouse(
      gradient_, [this] { SkipAlert(); }, [this] { MarkAllRead(); });
  gradient_->lower();

  slideTimer_.setObjectName("slideTimer");
  slideTimer_.setInterval(kSlideIntervalMs);
  slideTimer_.setTimerType(Qt::PreciseTimer);
  connect(&slideTimer_, &QTimer::timeout, this, &TickerBar::OnSlideTick);

  pieces_.LoadSkins(imagesFolder_);
}

TickerBar::~TickerBar() = default;

QFont TickerBar::LabelFont() const {
  QFont font(kFontName);
  font.setBold(true);
  font.setPixelSize(DeclaredFontPixels(ScaleFontSize(kLabelPoints), screen_.LogicalDpi()));
  return font;
}

int TickerBar::ScaleFontSize(int points) const {
  return tekvino::ScaleFontSize(points, screen_.LogicalDpi());
}

int TickerBar::HiddenTop() const { return screen_.VirtualDesktopHeight() + 1; }

// Measured from the work area's height, not its bottom edge: with a panel along the top the
// bar rests that much higher.
int TickerBar::ShownTop() const { return screen_.PrimaryWorkArea().height() - height(); }

void TickerBar::PresentIfIdle() {
  if (y() != HiddenTop() || slideTimer_.isActive()) return;
  ShowNextAlert();
  SlideBar();
}

void TickerBar::ShowNextAlert() {
  std::optional<Alert> next = lists_.waiting.TakeNext();
  if (!next) return;
  DressForLevel(next->level);
  pieces_.AnchorArrows(width());
  pieces_.dateLabel->SetText(FromWin1250(next->dateText));
  pieces_.contentLabel->SetText(FromWin1250(next->DisplayText()));
  pieces_.FitContent(width());
  pieces_.PlaceClock();
  pieces_.CentreBand(width());
  current_ = std::move(next);
  unread_ = true;
}

// A level whose icon is missing or broken keeps the previous icon, colours and cue.
void TickerBar::DressForLevel(int level) {
  if (!pieces_.levelIcon->Load(imagesFolder_.filePath(QString("alert_%1.png").arg(level)))) {
    return;
  }
  gradient_->SetLevel(level);
  if (const std::optional<LevelStyle> style = StyleForLevel(level)) {
    barColour_ = style->end;
    gradient_->SetColours(style->begin, style->end);
    update();
  }
}

void TickerBar::SlideBar() {
  const int top = y();
  if (top >= HiddenTop()) {
    heading_ = Direction::kUp;
    pulse_.Rise();
    pieces_.FitContent(width());
    ShowWaitingCount();
    if (!isVisible()) show();
  } else {
    heading_ = Direction::kDown;
    unread_ = false;
    if (!lists_.readLater.Empty() && lists_.waiting.Empty()) OpenReadLaterLinks();
    pulse_.Stop();
  }
  slideTarget_ = top < HiddenTop() ? HiddenTop() : ShownTop();
  SetStayOnTop(false);
  if (!slideTimer_.isActive()) slideTimer_.start();
  emit listsChanged();
}

// Every link, however many, newest first, then one click for all of them.
void TickerBar::OpenReadLaterLinks() {
  for (const std::string& link : lists_.readLater.TakeAllNewestFirst()) {
    urlOpener_.Open(link);
  }
  cues_.Play(QStringLiteral("clicker"));
}

void TickerBar::OnSlideTick() {
  const int top = y();
  const auto step = static_cast<float>(std::abs(top - slideTarget_) / kSlideDivisor);
  auto current = static_cast<float>(top);
  if (EaseStep(current, static_cast<float>(slideTarget_), step, kSlideTolerance)) {
    move(x(), static_cast<int>(std::lround(current)));
    return;
  }
  slideTimer_.stop();
  if (heading_ == Direction::kDown && !screen_.CanStandBelowScreen()) hide();
  if (heading_ == Direction::kUp) {
    cues_.PlayLevel(gradient_->Level());
    const QRect area = screen_.PrimaryWorkArea();
    setGeometry(area.left(), y(), area.width(), height());
    SetStayOnTop(true);
  }
  if (!lists_.waiting.Empty() && heading_ != Direction::kUp) {
    ShowNextAlert();
    SlideBar();
  }
}

// The age is worked out from the alert's own publication time, and the content is rebuilt
// from its parts, so a title holding three blanks stays whole.
void TickerBar::RefreshAge() {
  ShowWaitingCount();
  if (current_) {
    const std::int64_t minutes =
        std::min<std::int64_t>(ElapsedMinutes(clock_.Now(), current_->published),
                               std::numeric_limits<std::int32_t>::max());
    current_->ageText = AgeText(static_cast<std::int32_t>(minutes));
    pieces_.contentLabel->SetText(FromWin1250(current_->DisplayText()));
  }
  pieces_.FitContent(width());
  pieces_.PlaceClock();
}

void TickerBar::ShowWaitingCount() {
  const bool waiting = !lists_.waiting.Empty();
  pieces_.readLaterClock->setVisible(waiting);
  pieces_.waitingCount->setVisible(waiting);
  pieces_.waitingCount->SetText(QString::number(lists_.waiting.Size()));
}

void TickerBar::SkipAlert() { SlideBar(); }

void TickerBar::SaveForLater() {
  const std::string link = CurrentLink();
  if (link.empty()) return;
  lists_.readLater.Add(link);
  SlideBar();
}

void TickerBar::OpenNow() {
  const std::string link = CurrentLink();
  if (link.empty()) return;
  urlOpener_.Open(link);
  cues_.Play(QStringLiteral("clicker"));
  SlideBar();
}

void TickerBar::MarkAllRead() {
  lists_.waiting.Clear();
  // The alert on show too, even when the bar rises with it again.
  unread_ = false;
  SlideBar();
}

std::string TickerBar::CurrentLink() const { return current_ ? current_->link : ""; }

void TickerBar::TakeFinalHeight() { resize(width(), kHeight); }

void TickerBar::ShowParked() {
  if (screen_.CanStandBelowScreen()) show();
}

// An override-redirect window is stacked by the X server alone: raising it at rest puts it
// above the window manager's windows, and nothing lowers it again.
void TickerBar::SetStayOnTop(bool stayOnTop) {
  stayOnTop_ = stayOnTop;
  if (stayOnTop_) raise();
}

void TickerBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  gradient_->setGeometry(0, kGradientTop, width(), kGradientHeight);
  if (heading_ == Direction::kDown) {
    move(x(), HiddenTop());
  } else {
    pieces_.LayOut(width());
  }
}

void TickerBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), barColour_);
}

}  // namespace tekvino
