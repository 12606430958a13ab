// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword editor's window over 2,000 titles and five lists of 1,005 patterns in all: a
// person types a new critical pattern letter by letter. Each keystroke is timed from the key press
// to the moment the window has repainted the preview, beside what opening the window costs. Prints
// the median and the worst.

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "bench/NewsCorpus.h"
#include "editor/KeywordEditor.h"
#include "editor/PatternTable.h"
#include "engine/KeywordLists.h"
#include "engine/Win1250.h"

namespace tekvino {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void Print(const char* what, std::vector<double> times) {
  std::ranges::sort(times);
  std::printf("%-40s %4zu runs  median %7.2f ms  worst %7.2f ms\n", what, times.size(),
              times[times.size() / 2], times.back());
}

}  // namespace
}  // namespace tekvino

int main(int argc, char* argv[]) {
  using namespace tekvino;
  QApplication application(argc, argv);
  QTemporaryDir folder;
  const QString config = folder.filePath("config.ini");
  {
    std::ofstream file(config.toStdString());
    for (std::size_t list = 0; list < kKeywordListCount; ++list) {
      file << "[" << kKeywordSections[list] << "]\n";
      // The critical list has room for the pattern typed, which makes it 1,005.
      const std::vector<std::string> patterns =
          KeywordPatterns(list, list == 3 ? kPatternsPerList - 1 : kPatternsPerList);
      for (std::size_t key = 0; key < patterns.size(); ++key) {
        file << key << '=' << Win1250ToUtf8(patterns[key]) << '\n';
      }
    }
  }
  std::vector<PreviewTitle> titles;
  for (int item = 0; item < 2000; ++item) {
    titles.push_back(
        {Title(item), FeedEntry("http://www.wiadomosci" + std::to_string(item / 40) + ".pl/rss")});
  }

  std::vector<double> opening;
  KeywordEditor editor(config);
  const Clock::time_point openStart = Clock::now();
  editor.Open(titles, false);
  QApplication::processEvents();
  opening.push_back(Milliseconds(Clock::now() - openStart));
  if (!QTest::qWaitForWindowExposed(&editor)) {
    std::fprintf(stderr, "the window did not show\n");
    return 1;
  }

  PatternTable& table = editor.Table(3);
  table.setFocus();
  QTest::keyClick(&table, Qt::Key_Return);
  auto* typing = table.findChild<QLineEdit*>("patternEditor");
  if (typing == nullptr) {
    std::fprintf(stderr, "no row to type into\n");
    return 1;
  }
  std::vector<double> keystrokes;
  for (const QChar letter : QString::fromUtf8("\\bpożar\\w* (hali|kamienicy|lasu)")) {
    const Clock::time_point start = Clock::now();
    QTest::keyClick(typing, letter.toLatin1() != 0 ? letter.toLatin1() : 'z');
    editor.repaint();
    QApplication::processEvents();
    keystrokes.push_back(Milliseconds(Clock::now() - start));
  }
  Print("opening the window", opening);
  Print("keystroke to repainted preview", keystrokes);
  editor.Edits().setClean();
  return 0;
}
