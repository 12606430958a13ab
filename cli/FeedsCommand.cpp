// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FeedsCommand.h"

#include <QCoreApplication>
#include <QString>
#include <iostream>

#include "app/LocaleInfo.h"
#include "cli/Arguments.h"
#include "cli/CliOutput.h"
#include "cli/ConfigSource.h"
#include "common/IniSave.h"
#include "engine/ConfigFile.h"
#include "engine/FeedAddress.h"
#include "engine/FeedListAddition.h"
#include "engine/feed/OpmlReader.h"
#include "engine/feed/OpmlWriter.h"
#include "platform/ProgramLayout.h"

namespace tekvino::cli {
namespace {

// Writes the configured feeds as OPML to stdout, or adds the feeds of an OPML file to the
// configuration. RunFeeds picks the direction from the first positional word. An import reads and
// judges the whole OPML file before it touches the configuration, then merges and saves in one
// UpdateIniFile call, and reports on each address only after that has succeeded.
std::string Problem(const OpmlReading& reading) {
  switch (reading.problem) {
    case OpmlReading::Problem::kTooLarge:
      // Integer division, so a limit that is not a whole number of MiB would be shown rounded
      // down.
      return "larger than " + std::to_string(kLargestOpmlFile / 1024 / 1024) + " MiB";
    case OpmlReading::Problem::kNotOpml:
      return "not an OPML file";
    case OpmlReading::Problem::kDeclaresEntities:
      return "it declares entities, which are never expanded";
    case OpmlReading::Problem::kNotWellFormed:
      return "not well-formed XML at line " + std::to_string(reading.fault.line) + ", column " +
             std::to_string(reading.fault.column) + ": " + reading.fault.what;
    case OpmlReading::Problem::kNone:
      break;
  }
  // Reached for kNone, which Import rules out before it asks for the text.
  return {};
}

int Export(const Arguments& arguments) {
  const std::optional<LoadedConfig> config =
      LoadConfigFrom(arguments.Option("--config"), SystemLocaleInfo().decimalSeparator);
  if (!config) return kConfigUnreadable;
  // Written as WriteOpml returns it: PrintLine would convert it from Windows-1250 and add a line
  // break.
  std::cout << WriteOpml(config->feeds.entries);
  return kOk;
}

int Import(const Arguments& arguments) {
  const std::string file = arguments.positional[1];
  std::error_code reason;
  const OpmlReading reading = ReadOpmlFile(file, reason);
  if (reason) {
    std::cerr << "tekvino-cli: cannot read " << file << " (" << reason.message() << ")\n";
    return kConfigUnreadable;
  }
  if (reading.problem != OpmlReading::Problem::kNone) {
    std::cerr << "tekvino-cli: cannot import " << file << " (" << Problem(reading) << ")\n";
    return kConfigUnreadable;
  }
  const std::optional<std::string> configOption = arguments.Option("--config");
  // The path itself is needed here, because the file is written as well as read; ReadConfigFrom
  // would give only its parsed content.
  const QString configFile =
      configOption ? QString::fromStdString(*configOption)
                   : ProgramLayout::Detect(QCoreApplication::applicationFilePath()).configFile;
  const char separator = SystemLocaleInfo().decimalSeparator;
  FeedListAddition addition;
  // The merge is worked out inside the callback, from the ini handed to it, so it builds on the
  // content about to be saved. The result is kept outside for the report below.
  const std::optional<QString> failure = UpdateIniFile(configFile, [&](IniFile& ini) {
    addition = AddFeedEntries(LoadConfig(ini, separator).feeds.entries, OpmlEntries(reading.feeds));
    WriteFeedEntries(ini, addition.entries);
  });
  // Leaves before the report, so no "added" line is printed for a list that was not saved.
  if (failure) {
    std::cerr << "tekvino-cli: " << failure->toStdString() << "\n";
    return kConfigUnreadable;
  }
  for (const FeedEntry& entry : addition.added) PrintLine("added: " + OneLine(entry.Address()));
  for (const std::string& address : addition.skipped) {
    PrintLine("skipped: " + OneLine(address) + " (already in the list)");
  }
  for (const std::string& address : addition.overLimit) {
    PrintLine("skipped: " + OneLine(address) + " (the list holds " + std::to_string(kMostFeeds) +
              " feeds, no more are polled)");
  }
  // These were set aside while the OPML was read and never reached AddFeedEntries, so they come
  // from the reading, not the addition. Skipped addresses of every kind leave the exit code at
  // kOk.
  for (const std::string& address : reading.notWebAddresses) {
    PrintLine("skipped: " + OneLine(address) + " (not an http or https address)");
  }
  return kOk;
}

}  // namespace

int RunFeeds(const std::vector<std::string>& words) {
  std::string error;
  const auto arguments = ParseArguments(words, {}, {"--config"}, error);
  if (!arguments) return UsageError(error);
  const std::vector<std::string>& positional = arguments->positional;
  // The number of words must match exactly: "export" with a file name after it, or "import"
  // without one, falls through to the usage error.
  if (positional.size() == 1 && positional[0] == "export") return Export(*arguments);
  if (positional.size() == 2 && positional[0] == "import") return Import(*arguments);
  return UsageError("feeds takes export, or import FILE");
}

}  // namespace tekvino::cli
