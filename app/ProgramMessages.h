// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/Notices.h"
#include "app/StateKeeper.h"
#include "engine/IniFile.h"
#include "engine/PatternError.h"
#include "engine/PatternGiveUp.h"

namespace tekvino {

// What the running program has to tell the user in a message of its own, in its words. Each
// message stands above whichever of the program's windows is in front; all but a pattern's
// hold nothing up, and a new one replaces the one of the same kind.
class ProgramMessages : public QObject {
  Q_OBJECT

 public:
  ProgramMessages() = default;

  // Without a notification area the menu is reached by starting the program again.
  void TellHowToReachTheMenu();
  // config.ini is there but cannot be read: the program runs on the defaults meanwhile, and a
  // save refuses to write over the file.
  void TellConfigUnreadable(const IniLoadError& error);
  // The program starts as a first start would.
  void TellStateUnreadable(const QString& file, const StateKeeper::Unreadable& unreadable);
  // The program goes on, but a restart may repeat or lose alerts.
  void TellStateWriteRefused(const QString& file, const QString& reason);
  // The items of one cycle whose dates were not recognised; the next cycle's replace them.
  void ShowUnrecognisedDates(const QStringList& texts);
  // A pattern that ended an update, or those PCRE2 gave up on in one; each waits to be seen.
  void ShowPatternError(const PatternError& error);
  void ShowPatternsGaveUp(const std::vector<PatternGiveUp>& giveUps);
  // Every link that could not be opened while the message is open, each address on a line of
  // its own, to be selected and copied.
  void TellLinkNotOpened(const QString& link, bool notWebAddress);

 private:
  Notices notices_;
  QStringList linksNotOpened_;  // those the open message names
};

}  // namespace tekvino
