// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/TickerBar.h"

#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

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
      hints_(new HintController(this)),
      pieces_(this, LabelFont(), *hints_,
              BarActions{.skipAlert = [this] { SkipAlert(); },
                         .saveForLater = [this] { SaveForLater(); },
                         .openNow = [this] { OpenNow(); },
                         .markAllRead = [this] { MarkAllRead(); }}),
      pulse_(*gradient_, [this] { RefreshAge(); }),
      slide_(*this, services.screen,
             [this](BarSlide::Direction direction) { SlideArrived(direction); }) {
  setObjectName("TickerBar");
  setWindowTitle("Tekvino");
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont font(kFontName);
  font.setPixelSize(kFormFontPixels);
  setFont(font);

  const QRect area = screen_.PrimaryWorkArea();
  setGeometry(area.left(), slide_.HiddenTop(), area.width(), kDesignHeight);

  const LevelStyle design = *StyleForLevel(1);
  gradient_->SetColours(design.begin, design.end);
  gradient_->setGeometry(0, kGradientTop, width(), kGradientHeight);
  gradient_->setCursor(Qt::PointingHandCursor);
  new PieceMouse(
      gradient_, [this] { SkipAlert(); }, [this] { MarkAllRead(); });
  gradient_->lower();

  pieces_.LoadSkins(imagesFolder_);
  ShowHints(settings.showHints);
}

TickerBar::~TickerBar() = default;

QFont TickerBar::LabelFont() const {
  QFont font(kFontName);
  // Demi, not bold: a bold asked of a family whose boldest face is Demi (URW Gothic, which
  // stands in for Century Gothic) is thickened by the renderer, which runs the dot of i and j
  // into the stem and fills the counters.
  font.setWeight(QFont::DemiBold);
  font.setPixelSize(DeclaredFontPixels(ScaleFontSize(kLabelPoints), screen_.LogicalDpi()));
  return font;
}

int TickerBar::ScaleFontSize(int points) const {
  return tekvino::ScaleFontSize(points, screen_.LogicalDpi());
}

void TickerBar::PresentIfIdle() {
  if (!slide_.IsHiddenAndStill()) return;
  ShowNextAlert();
  SlideBar();
}

void TickerBar::ShowNextAlert() {
  std::optional<Alert> next = lists_.waiting.TakeNext();
  if (!next) return;
  // An alert that waited, or was kept over a restart, shows how old it is now.
  next->ageText = AgeNow(*next);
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
  // Rising, the bar has just taken the next alert; going down, it may have dropped them all.
  ShowWaitingCount();
  if (slide_.Start() == BarSlide::Direction::kUp) {
    pulse_.Rise();
    pieces_.FitContent(width());
    if (!isVisible()) show();
  } else {
    MarkShownRead();
    if (!lists_.readLater.Empty() && lists_.waiting.Empty()) OpenReadLaterLinks();
    pulse_.Stop();
  }
  emit listsChanged();
}

// Every link, however many, newest first, then one click for all of them. Each leaves the list
// once the desktop took it; one it could not open waits for the next time.
void TickerBar::OpenReadLaterLinks() {
  const std::vector<std::string> links = lists_.readLater.Links();
  for (auto link = links.rbegin(); link != links.rend(); ++link) {
    if (handingOver_.insert(*link).second) OpenLink(*link, LinkFrom::kReadLater);
  }
  cues_.Play(QStringLiteral("clicker"));
}

void TickerBar::OpenLink(const std::string& link, LinkFrom from) {
  urlOpener_.Open(link, [bar = QPointer<TickerBar>(this), link, from](UrlOpener::Outcome outcome) {
    if (bar) bar->LinkAnswered(link, from, outcome);
  });
}

void TickerBar::LinkAnswered(const std::string& link, LinkFrom from, UrlOpener::Outcome outcome) {
  if (from == LinkFrom::kReadLater) {
    handingOver_.erase(link);
    // An address that is no web page never opens: it does not wait for another time.
    if (outcome != UrlOpener::Outcome::kFailed) {
      lists_.readLater.Remove(link);
      emit listsChanged();
    }
  }
  if (outcome != UrlOpener::Outcome::kHandedOver) {
    emit linkNotOpened(FromWin1250(link), outcome == UrlOpener::Outcome::kNotWebAddress);
  }
}

void TickerBar::SlideArrived(BarSlide::Direction direction) {
  if (direction == BarSlide::Direction::kUp) {
    cues_.PlayLevel(gradient_->Level());
    return;
  }
  if (!screen_.CanStandBelowScreen()) hide();
  if (!lists_.waiting.Empty()) {
    ShowNextAlert();
    SlideBar();
  }
}

// The age is worked out from the alert's own publication time, and the content is rebuilt
// from its parts, so a title holding three blanks stays whole.
void TickerBar::RefreshAge() {
  if (current_) {
    current_->ageText = AgeNow(*current_);
    pieces_.contentLabel->SetText(FromWin1250(current_->DisplayText()));
  }
  pieces_.FitContent(width());
  pieces_.PlaceClock();
}

std::string TickerBar::AgeNow(const Alert& alert) const {
  const std::int64_t minutes = std::min<std::int64_t>(ElapsedMinutes(clock_.Now(), alert.published),
                                                      std::numeric_limits<std::int32_t>::max());
  return AgeText(static_cast<std::int32_t>(minutes));
}

void TickerBar::ShowWaitingCount() {
  const bool waiting = !lists_.waiting.Empty();
  pieces_.readLaterClock->setVisible(waiting);
  pieces_.waitingCount->setVisible(waiting);
  pieces_.ShowWaitingCount(lists_.waiting.Size());
}

void TickerBar::ShowHints(bool on) { hints_->SwitchOn(on); }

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
  OpenLink(link, LinkFrom::kAlert);
  cues_.Play(QStringLiteral("clicker"));
  SlideBar();
}

void TickerBar::MarkAllRead() {
  lists_.waiting.Clear();
  // The alert on show too, even when the bar rises with it again.
  MarkShownRead();
  SlideBar();
}

void TickerBar::MarkShownRead() {
  unread_ = false;
  lists_.waiting.ReleaseShown();
}

std::string TickerBar::CurrentLink() const { return current_ ? current_->link : ""; }

void TickerBar::TakeFinalHeight() { resize(width(), kHeight); }

void TickerBar::ShowParked() {
  if (screen_.CanStandBelowScreen()) show();
}

void TickerBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  gradient_->setGeometry(0, kGradientTop, width(), kGradientHeight);
  if (slide_.Heading() == BarSlide::Direction::kDown) {
    move(x(), slide_.HiddenTop());
  } else {
    pieces_.LayOut(width());
  }
}

void TickerBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), barColour_);
}

}  // namespace tekvino
