// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/app/FarmProcess.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/app/FeedFarm.h"

namespace tekvino {
namespace {

// Runs both ends of a parent and child pair from one executable. The constructor starts the
// program again with the farm's shape as arguments, and ServeIfAsked recognises them in the child
// and builds the farm. The child prints its entries to stdout, where the parent reads up to the
// empty line; from then on the child's stdin matters, because its closing tells the child to quit.
constexpr char kServe[] = "--serve-farm";
// Limits each wait for output, not the whole start. The child prints nothing until all its
// documents are built, so large bodies need a long wait.
constexpr int kStartPatienceMs = 120000;

}  // namespace

FarmProcess::FarmProcess(const FarmShape& shape) {
  server_.start(
      QCoreApplication::applicationFilePath(),
      {QString::fromLatin1(kServe), QString::number(shape.feeds),
       QString::number(shape.itemsPerFeed), QString::number(shape.answerAfter.count()),
       QString::number(shape.hour.toMSecsSinceEpoch()), QString::number(shape.bodyBytes)});
  // The warm-up entry first, then one feed a line, then an empty line.
  std::vector<std::string> lines;
  // A timeout or the child's exit ends the loop with entries_ still empty, which is how callers
  // learn of the failure.
  while (server_.waitForReadyRead(kStartPatienceMs) || server_.canReadLine()) {
    while (server_.canReadLine()) {
      const QByteArray line = server_.readLine().trimmed();
      if (line.isEmpty()) {
        // One line would be the warm-up entry without any feed, which counts as a failed start.
        if (lines.size() < 2) return;
        warmUpEntry_ = FeedEntry(lines.front());
        for (auto line = lines.begin() + 1; line != lines.end(); ++line)
          entries_.emplace_back(*line);
        return;
      }
      lines.push_back(line.toStdString());
    }
  }
}

FarmProcess::~FarmProcess() { Stop(); }

void FarmProcess::Stop() {
  if (server_.state() == QProcess::NotRunning) return;
  // The child reads end of file from its stdin and leaves its event loop; without this the wait
  // below would run its full 5 seconds.
  server_.closeWriteChannel();
  server_.waitForFinished(5000);
}

std::optional<int> FarmProcess::ServeIfAsked(int argc, char** argv) {
  // Seven counts the program's name, the flag and the five numbers, in the order the constructor
  // passes them.
  if (argc != 7 || std::string(argv[1]) != kServe) return std::nullopt;
  QCoreApplication application(argc, argv);
  const FeedFarm farm(std::atoi(argv[2]), std::atoi(argv[3]),
                      std::chrono::milliseconds(std::atoll(argv[4])),
                      QDateTime::fromMSecsSinceEpoch(std::atoll(argv[5]), Qt::UTC),
                      FeedFarm::Validators::kNone, std::atoll(argv[6]));
  if (farm.Entries().empty()) return 1;
  std::printf("%s\n", farm.WarmUpEntry().Text().c_str());
  for (const FeedEntry& entry : farm.Entries()) std::printf("%s\n", entry.Text().c_str());
  std::printf("\n");
  // Stdout is a pipe here and so fully buffered: without the flush the parent would wait for lines
  // held back while exec() runs.
  std::fflush(stdout);
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &application, [] {
    char buffer[256];
    // Zero is end of file, which also comes when the parent dies without calling Stop; an error
    // ends the server too.
    if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}

}  // namespace tekvino
