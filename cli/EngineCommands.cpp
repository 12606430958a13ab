// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/EngineCommands.h"

#include <climits>

#include "app/LocaleInfo.h"
#include "cli/Arguments.h"
#include "cli/CliOutput.h"
#include "cli/ConfigSource.h"
#include "common/PatternMessages.h"
#include "common/QtText.h"
#include "engine/AgeText.h"
#include "engine/Classifier.h"
#include "engine/Clock.h"
#include "engine/DateParser.h"
#include "engine/FeedLabel.h"
#include "engine/PatternError.h"
#include "engine/PatternGiveUp.h"

namespace tekvino::cli {
namespace {

// Runs single engine functions on words from the command line, to show what the engine makes of a
// date, an age, an address or a title. Each command parses its words, checks how many there are,
// converts text to Windows-1250, calls the engine and prints the result. Only RunClassify reads a
// configuration. The two date commands take the current year from here and the names from the
// system's locale.
int CurrentYear() { return DecodeDateTime(SystemClock().Now()).year; }

}  // namespace

int RunDate(const std::vector<std::string>& words) {
  std::string error;
  const auto arguments = ParseArguments(words, {"--one-hour"}, {}, error);
  if (!arguments) return UsageError(error);
  if (arguments->positional.size() != 1) return UsageError("date takes one TEXT");
  const std::string written = FromArgument(arguments->positional[0]);
  LocaleInfo locale = SystemLocaleInfo();
  // The designators are blanked in a copy handed to the parser, so the error below can still show
  // the text as it was written.
  const auto parsed = ParsePubDate(BlankTimeDesignators(written), arguments->Has("--one-hour"),
                                   locale.names, CurrentYear());
  if (!parsed) {
    PrintError("error: " + written);
    return kDateUnrecognised;
  }
  PrintLine(FormatDateMinute(*parsed));
  return kOk;
}

// ParseDateByFormat returns a plain DateTime, not an optional one, so there is no branch for an
// unrecognised date here: with the right number of words this prints a date and returns kOk.
int RunDateFormat(const std::vector<std::string>& words) {
  std::string error;
  const auto arguments = ParseArguments(words, {"--one-hour"}, {}, error);
  if (!arguments) return UsageError(error);
  if (arguments->positional.size() != 2) return UsageError("date-format takes FORMAT and TEXT");
  LocaleInfo locale = SystemLocaleInfo();
  const DateTime parsed = ParseDateByFormat(
      FromArgument(arguments->positional[0]), FromArgument(arguments->positional[1]),
      arguments->Has("--one-hour"), locale.names, CurrentYear());
  PrintLine(FormatDateMinute(parsed));
  return kOk;
}

// Zero and negative minutes are passed on to AgeText. The limits in the message are those of
// WholeNumber: 2147483647 is accepted and 2147483648 is not.
int RunAge(const std::vector<std::string>& words) {
  std::string error;
  const auto arguments = ParseArguments(words, {}, {}, error);
  if (!arguments) return UsageError(error);
  if (arguments->positional.size() != 1) return UsageError("age takes MINUTES");
  const std::optional<std::int32_t> minutes = WholeNumber(arguments->positional[0]);
  if (!minutes) {
    return UsageError("MINUTES must be a whole number from " + std::to_string(INT32_MIN) + " to " +
                      std::to_string(INT32_MAX));
  }
  PrintLine(AgeText(*minutes));
  return kOk;
}

int RunLabel(const std::vector<std::string>& words) {
  std::string error;
  const auto arguments = ParseArguments(words, {}, {}, error);
  if (!arguments) return UsageError(error);
  if (arguments->positional.size() != 1) return UsageError("label takes URL");
  PrintLine(FeedLabel(FromArgument(arguments->positional[0])));
  return kOk;
}

// Prints one line for each title, in the order given: the number from Classify, a tab and the
// title.
int RunClassify(const std::vector<std::string>& words) {
  std::string error;
  const auto arguments = ParseArguments(words, {"--show-excluded"}, {"--config"}, error);
  if (!arguments) return UsageError(error);
  if (arguments->positional.empty()) return UsageError("classify takes at least one TITLE");
  const auto config =
      LoadConfigFrom(arguments->Option("--config"), SystemLocaleInfo().decimalSeparator);
  if (!config) return kConfigUnreadable;
  const bool showExcluded = arguments->Has("--show-excluded");
  // One classifier serves all the titles, so its give-ups can be asked for once, after the last
  // title.
  Classifier classifier(config->keywords);
  // A pattern error ends the run at the title that met it. Lines for earlier titles have already
  // been written, and give-ups are not reported then.
  try {
    for (const std::string& word : arguments->positional) {
      const std::string title = FromArgument(word);
      PrintLine(std::to_string(classifier.Classify(title, showExcluded)) + '\t' + title);
    }
  } catch (const PatternError& patternError) {
    PrintError(patternError.what());
    return kConfigUnreadable;
  }
  // Give-ups are reported on stderr and leave the exit code at kOk, because each title still got
  // its line.
  if (const std::vector<PatternGiveUp> giveUps = classifier.GiveUps(); !giveUps.empty()) {
    PrintError(ToWin1250(DescribeGiveUpsInEnglish(giveUps)));
  }
  return kOk;
}

}  // namespace tekvino::cli
