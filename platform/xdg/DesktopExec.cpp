// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xdg/DesktopExec.h"

#include <QStringView>
#include <algorithm>
#include <iterator>

namespace tekvino {
namespace {

// Characters that make an Exec argument need double quotes.
constexpr QStringView kReserved = u" \t\n\"'\\><~|&;$*?#()`";
// Characters that a backslash escapes inside double quotes.
constexpr QStringView kEscapedInQuotes = u"\"`$\\";

bool NeedsQuotes(const QString& argument) {
  return std::any_of(argument.begin(), argument.end(),
                     [](QChar character) { return kReserved.contains(character); });
}

QString QuotedArgument(const QString& argument) {
  if (!NeedsQuotes(argument)) return argument;
  QString quoted = QStringLiteral("\"");
  for (const QChar character : argument) {
    if (kEscapedInQuotes.contains(character)) quoted += u'\\';
    quoted += character;
  }
  return quoted + u'"';
}

// The escapes of every string value in a desktop entry, by the letter after the backslash.
struct ValueEscape {
  char16_t letter;
  char16_t character;
};
constexpr ValueEscape kValueEscapes[] = {
    {u'\\', u'\\'}, {u'n', u'\n'}, {u't', u'\t'}, {u'r', u'\r'}, {u's', u' '}};

// A literal "%" is "%%" in Exec, where "%" starts a field code.
QString EscapedValue(const QString& command) {
  QString escaped;
  for (const QChar character : command) {
    // A space needs "\s" only at the start of a value, where the quote stands instead.
    const auto* escape =
        std::find_if(std::begin(kValueEscapes), std::end(kValueEscapes),
                     [character](const ValueEscape& candidate) {
                       return candidate.character == character && candidate.letter != u's';
                     });
    if (escape != std::end(kValueEscapes)) {
      escaped += u'\\';
      escaped += escape->letter;
    } else {
      escaped += character;
      if (character == u'%') escaped += u'%';
    }
  }
  return escaped;
}

QString UnescapedValue(const QString& value) {
  QString command;
  for (qsizetype at = 0; at < value.size(); ++at) {
    const QChar next = at + 1 < value.size() ? value[at + 1] : QChar();
    const auto* escape =
        std::find_if(std::begin(kValueEscapes), std::end(kValueEscapes),
                     [next](const ValueEscape& candidate) { return candidate.letter == next; });
    if (value[at] == u'\\' && escape != std::end(kValueEscapes)) {
      command += escape->character;
      ++at;
    } else {
      command += value[at];
    }
  }
  return command;
}

bool IsBlank(QChar character) { return character == u' ' || character == u'\t'; }

}  // namespace

QString ExecValueFor(const QString& program) { return EscapedValue(QuotedArgument(program)); }

std::optional<QString> ProgramInExecValue(const QString& value) {
  const QString command = UnescapedValue(value);
  qsizetype at = 0;
  while (at < command.size() && IsBlank(command[at])) ++at;
  QString program;
  bool inQuotes = false;
  for (; at < command.size() && (inQuotes || !IsBlank(command[at])); ++at) {
    const QChar character = command[at];
    const QChar next = at + 1 < command.size() ? command[at + 1] : QChar();
    if (character == u'"') {
      inQuotes = !inQuotes;
    } else if (character == u'%') {
      // Only "%%" may stand in a program's name; field codes expand to arguments.
      if (next != u'%') return std::nullopt;
      program += u'%';
      ++at;
    } else if (character == u'\\' &&
               (inQuotes ? kEscapedInQuotes.contains(next) : !next.isNull())) {
      // Outside quotes a backslash takes the next character as it is, as the desktops'
      // command-line splitters do.
      program += next;
      ++at;
    } else {
      program += character;
    }
  }
  if (inQuotes || program.isEmpty()) return std::nullopt;
  return program;
}

}  // namespace tekvino
