// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramMessages.h"

#include <QMessageBox>

#include "common/FileMessages.h"
#include "common/PatternMessages.h"

namespace tekvino {
namespace {

// Why the kept state was not taken, in a few words.
QString StateFaultWords(const StateKeeper::Unreadable& unreadable) {
  // A read error comes first: StateKeeper::Load parses nothing after one and leaves the fault
  // empty. The dereference below therefore needs a fault whenever there is no read error, and Load
  // returns an Unreadable only with one of the two set.
  if (unreadable.readError) return FileReason(unreadable.readError);
  switch (*unreadable.fault) {
    case StateFault::kNotStateFile:
      return QString::fromUtf8("to nie jest plik stanu programu Tekvino");
    case StateFault::kUnknownVersion:
      return QString::fromUtf8("nieznana wersja pliku");
    case StateFault::kCutShort:
      return QString::fromUtf8("plik jest niekompletny");
    // This fault and the next concern a single line of the file, so they alone use faultLine.
    case StateFault::kNotText:
      return QString::fromUtf8("wiersz %1 nie jest tekstem UTF-8").arg(unreadable.faultLine);
    case StateFault::kBadLine:
      return QString::fromUtf8("błędny wiersz %1").arg(unreadable.faultLine);
  }
  // Reached only by a value that matches no case; the brackets in the message then stay empty.
  return {};
}

}  // namespace

void ProgramMessages::TellHowToReachTheMenu() {
  // The last argument names the kind of message. TellLinkNotOpened asks by such a name whether its
  // own message is still shown.
  notices_.Show(QMessageBox::Information, QStringLiteral("Informacja"),
                // One short sentence a line, so that no line wraps and leaves a word alone.
                QString::fromUtf8("Pulpit nie ma obszaru powiadomień.\n"
                                  "Dlatego ikona programu Tekvino nie jest widoczna.\n"
                                  "Aby otworzyć menu programu, uruchom Tekvino ponownie."),
                QStringLiteral("noTrayMessage"));
}

void ProgramMessages::TellConfigUnreadable(const IniLoadError& error) {
  notices_.Show(QMessageBox::Warning, QStringLiteral("Tekvino"),
                ReadRefusal(error.file, error.reason) +
                    QString::fromUtf8("\nProgram działa z ustawieniami domyślnymi i nie zapisze "
                                      "ustawień w tym pliku, dopóki nie da się go odczytać."),
                QStringLiteral("unreadableConfigMessage"));
}

// Builds the text in three parts: the reason, what became of the file, and what the program no
// longer remembers. Load has already tried to move the file, so this only reports the outcome.
void ProgramMessages::TellStateUnreadable(const QString& file,
                                          const StateKeeper::Unreadable& unreadable) {
  // One arg call with both values replaces %1 and %2 in a single pass. With two chained calls, a
  // file name containing %2 would have the reason put into it.
  QString text = QString::fromUtf8("Nie można odczytać stanu programu z pliku %1 (%2).\n")
                     .arg(file, StateFaultWords(unreadable));
  // An empty setAsideAs means the rename failed: the file is still in its place, and the next
  // write that succeeds replaces it.
  text += unreadable.setAsideAs.isEmpty()
              ? QString::fromUtf8("Nie udało się go przenieść; program zapisze w nim nowy stan.")
              : QString::fromUtf8("Plik przeniesiono do %1.").arg(unreadable.setAsideAs);
  text += QString::fromUtf8(
      "\nProgram zaczyna jak przy pierwszym uruchomieniu: nie pamięta wcześniej pokazanych, "
      "oczekujących ani odłożonych alertów.");
  notices_.Show(QMessageBox::Warning, QStringLiteral("Tekvino"), text,
                QStringLiteral("unreadableStateMessage"));
}

// StateKeeper emits writeRefused for its first failed write only, so a disk that stays full brings
// one message, not one for each write.
void ProgramMessages::TellStateWriteRefused(const QString& file, const QString& reason) {
  notices_.Show(
      QMessageBox::Warning, QStringLiteral("Tekvino"),
      QString::fromUtf8("Nie można zapisać stanu programu w pliku %1 (%2).\nProgram działa "
                        "dalej, ale po ponownym uruchomieniu może pokazać już przeczytane alerty "
                        "albo nie pokazać oczekujących.")
          .arg(file, reason),
      QStringLiteral("stateWriteRefusedMessage"));
}

void ProgramMessages::ShowUnrecognisedDates(const QStringList& texts) {
  constexpr qsizetype kListed = 10;
  const QString text = QString::fromUtf8(
                           "Nie rozpoznano daty publikacji; te wiadomości uznano za "
                           "najnowsze:\n\n") +
                       WithTheRest(texts, kListed);
  notices_.Show(QMessageBox::Information, QStringLiteral("Tekvino"), text,
                QStringLiteral("unrecognisedDatesMessage"));
}

void ProgramMessages::ShowPatternError(const PatternError& error) {
  // critical runs an event loop of its own and returns only once the box is closed. The code that
  // emitted the signal waits here, while timers and network replies are still served and may call
  // back into the program.
  QMessageBox::critical(MessageParent(), QStringLiteral("Tekvino"), DescribePatternError(error));
}

void ProgramMessages::ShowPatternsGaveUp(const std::vector<PatternGiveUp>& giveUps) {
  QMessageBox::critical(MessageParent(), QStringLiteral("Tekvino"), DescribeGiveUps(giveUps));
}

void ProgramMessages::TellLinkNotOpened(const QString& link, bool notWebAddress) {
  // The list lasts as long as its message. If two links fail while it is open, the second call
  // finds one entry, adds its own and shows both under the plural heading; once the message is
  // gone, the next failure starts again from one.
  if (!notices_.Shown(QStringLiteral("linkNotOpenedMessage"))) linksNotOpened_.clear();
  linksNotOpened_.append(notWebAddress ? link + QString::fromUtf8(" (to nie jest adres strony WWW)")
                                       : link);
  const QString text =
      (linksNotOpened_.size() == 1
           ? QString::fromUtf8("Nie udało się otworzyć strony w przeglądarce:\n\n")
           : QString::fromUtf8("Nie udało się otworzyć stron w przeglądarce:\n\n")) +
      linksNotOpened_.join(QLatin1Char('\n')) +
      QString::fromUtf8(
          "\n\nSprawdź, czy pulpit ma ustawioną domyślną przeglądarkę. Adres "
          "można zaznaczyć i skopiować.");
  // Show is given the whole joined text each time, because a new message replaces the one of the
  // same kind. The flags are set on the box it returns, so that the addresses can be selected as
  // the text says.
  QMessageBox& box = notices_.Show(QMessageBox::Warning, QStringLiteral("Tekvino"), text,
                                   QStringLiteral("linkNotOpenedMessage"));
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

}  // namespace tekvino
