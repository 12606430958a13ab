// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayMenu.h"

#include <QActionGroup>

#include "engine/ConfigFile.h"
#include "engine/Settings.h"

namespace tekvino {

namespace {

// Stands for every value the other items do not name; config.ini alone can set it.
constexpr int kOwnSetting = 0;
// UTF-8 like the other captions, so it has to go through QString::fromUtf8.
const char* const kOwnSettingCaption = "Ustawienie własne";

// The values are matched against the settings by CheckChoice. None may be 0, which belongs to the
// item for an own setting, and none may appear twice, or the later item would take the tick.
constexpr std::array<TrayMenu::Choice, 5> kIntervals{
    {{1, "1 minutę"}, {2, "2 minuty"}, {5, "5 minut"}, {10, "10 minut"}, {25, "25 minut"}}};
constexpr std::array<TrayMenu::Choice, 5> kMaxAges{
    {{3, "3 godziny"}, {6, "6 godzin"}, {12, "12 godzin"}, {18, "18 godzin"}, {99, "Nie pomijaj"}}};

}  // namespace

// Keeps a reference to the settings, which therefore have to outlive the menu. The items are built
// first and ticked last.
TrayMenu::TrayMenu(Settings& settings, bool autostartOn) : settings_(settings) {
  setObjectName("trayMenu");

  recentAlerts_ =
      AddCommand("recentAlerts", "Pokaż ostatnie alerty", &TrayMenu::recentAlertsRequested);
  setDefaultAction(recentAlerts_);
  // font() returns a copy, so the bold one has to be set back on the action.
  QFont bold = recentAlerts_->font();
  bold.setBold(true);
  recentAlerts_->setFont(bold);
  AddCommand("feedPages", "Otwórz adresy RSS w przeglądarce", &TrayMenu::feedPagesRequested);
  AddCommand("markAllRead", "Uznaj wszystko za przeczytane", &TrayMenu::markAllReadRequested);
  addSeparator();

  QMenu* intervals = addMenu(QString::fromUtf8("Aktualizuj co..."));
  intervals->setObjectName("intervalMenu");
  intervals_ = AddChoices(intervals, kIntervals, &PickInterval);
  QMenu* maxAges = addMenu(QString::fromUtf8("Pomijaj alerty starsze niż..."));
  maxAges->setObjectName("maxAgeMenu");
  maxAges_ = AddChoices(maxAges, kMaxAges, &PickMaxAge);

  QMenu* showing = addMenu(QString::fromUtf8("Sposoby pokazywania alertów..."));
  showing->setObjectName("showingMenu");
  // A QActionGroup is exclusive by default: ticking one of the two orders unticks the other. That
  // concerns only the marks, so the handlers below write both settings themselves.
  auto* order = new QActionGroup(showing);
  // Handlers given to addAction run on triggered, which a user's choice emits and setChecked does
  // not. ShowSettings can therefore move the marks without writing settings or announcing a
  // change.
  importanceFirst_ = showing->addAction(
      QString::fromUtf8("Najważniejsze alerty pokazuj na początku"), this, [this] {
        settings_.importanceFirst = true;
        settings_.newestFirst = false;
        emit settingsChanged();
      });
  newestFirst_ =
      showing->addAction(QString::fromUtf8("Najnowsze alerty pokazuj na początku"), this, [this] {
        settings_.importanceFirst = false;
        settings_.newestFirst = true;
        emit settingsChanged();
      });
  for (QAction* action : {importanceFirst_, newestFirst_}) {
    action->setCheckable(true);
    order->addAction(action);
  }
  importanceFirst_->setObjectName("importanceFirst");
  newestFirst_->setObjectName("newestFirst");
  showing->addSeparator();
  AddCheck(showing, "showExcluded", "Pokaż alerty pominięte przez wykluczenie",
           &Settings::showExcluded);
  addSeparator();

  // Autostart is not one of the settings, so a click is only announced, with the new state of the
  // mark. The item is already ticked or unticked by then; ShowAutostart can put it back if the
  // change did not succeed.
  autostart_ = addAction(QString::fromUtf8("Uruchamiaj przy starcie systemu"), this,
                         [this](bool on) { emit autostartToggled(on); });
  autostart_->setObjectName("autostart");
  autostart_->setCheckable(true);
  AddCheck(this, "sound", "Odtwarzaj dźwięk przy alercie", &Settings::soundOn);
  AddCheck(this, "hints", "Pokazuj podpowiedzi na pasku alertów", &Settings::showHints);
  AddCheck(this, "delayedStart", "Opóźnij aktualizację", &Settings::skipStartupUpdate);
  AddCheck(this, "pauseBehindFullScreen", "Wstrzymaj, gdy aplikacje na pełnym ekranie",
           &Settings::pauseBehindFullScreen);
  addSeparator();

  AddCommand("feedEditor", "Edytuj adresy RSS i powiadomienia", &TrayMenu::feedEditorRequested);
  AddCommand("keywordEditor", "Edytuj słowa kluczowe", &TrayMenu::keywordEditorRequested);
  AddCommand("configFile", "Edytuj plik konfiguracji", &TrayMenu::configFileRequested);
  addSeparator();
  AddCommand("reload", "Przeładuj program", &TrayMenu::reloadRequested);
  AddCommand("quit", "Zamknij program", &TrayMenu::quitRequested);

  // Has to come last, as it uses the groups, the actions and the list of checks filled above.
  ShowSettings(autostartOn);
}

void TrayMenu::ShowSettings(bool autostartOn) {
  // A choice of 5 ticks "5 minut"; a choice of 0 ticks the item for an own setting.
  CheckChoice(intervals_, settings_.intervalChoice);
  CheckChoice(maxAges_, settings_.maxAgeChoice);
  // Both order items may stand unticked when config.ini says so; the queue then keeps the
  // order of arrival.
  importanceFirst_->setChecked(settings_.importanceFirst);
  // If both settings are true, this later call wins the tick, since the group unticks the other
  // item. The settings themselves stay as they were.
  newestFirst_->setChecked(settings_.newestFirst);
  // Reads each setting through the same member pointer that its click handler writes, so a check
  // added with AddCheck needs no line of its own here.
  for (const auto& [action, field] : checks_) action->setChecked(settings_.*field);
  ShowAutostart(autostartOn);
}

// Only moves the mark: autostartToggled is not emitted, so answering that signal with this call
// does not start a loop.
void TrayMenu::ShowAutostart(bool on) { autostart_->setChecked(on); }

// Fills a submenu with one radio item for each choice and a last one for values that have none.
// The submenu owns the group; the caller only keeps the pointer for CheckChoice.
template <std::size_t N>
QActionGroup* TrayMenu::AddChoices(QMenu* submenu, const std::array<Choice, N>& choices,
                                   void (*pick)(Settings&, int)) {
  auto* group = new QActionGroup(submenu);
  for (const Choice& choice : choices) {
    // pick and choice are captured by value, because the handler runs long after this loop and its
    // references are gone.
    QAction* action =
        submenu->addAction(QString::fromUtf8(choice.caption), this, [this, pick, choice] {
          pick(settings_, choice.value);
          emit settingsChanged();
        });
    action->setCheckable(true);
    // CheckChoice finds the item by this number, not by its caption or place.
    action->setData(choice.value);
    group->addAction(action);
  }
  QAction* own = submenu->addAction(QString::fromUtf8(kOwnSettingCaption));
  own->setCheckable(true);
  // Shows that config.ini holds another value but cannot be chosen, which is why it has no
  // handler. It is in the group, so picking any other item unticks it.
  own->setEnabled(false);
  own->setData(kOwnSetting);
  group->addAction(own);
  return group;
}

// Ticking the match unticks the rest through the group. A value that no item carries changes
// nothing, so the earlier mark stays.
void TrayMenu::CheckChoice(QActionGroup* group, int value) {
  for (QAction* action : group->actions()) {
    if (action->data().toInt() == value) action->setChecked(true);
  }
}

// Connects the action straight to a signal of the menu, which is thus emitted on a click with no
// slot between. The checked flag of triggered is dropped, as the signal takes no arguments.
QAction* TrayMenu::AddCommand(const char* name, const char* caption, void (TrayMenu::*signal)()) {
  QAction* action = addAction(QString::fromUtf8(caption), this, signal);
  action->setObjectName(name);
  return action;
}

QAction* TrayMenu::AddCheck(QMenu* menu, const char* name, const char* caption,
                            bool Settings::*field) {
  // Qt flips the mark before it calls the handler, so on is the new state and is stored as it
  // comes.
  QAction* action = menu->addAction(QString::fromUtf8(caption), this, [this, field](bool on) {
    settings_.*field = on;
    emit settingsChanged();
  });
  action->setObjectName(name);
  action->setCheckable(true);
  // Remembers which setting the item stands for, so that ShowSettings can tick it again.
  checks_.emplace_back(action, field);
  return action;
}

}  // namespace tekvino
