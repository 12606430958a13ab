// SPDX-License-Identifier: GPL-3.0-or-later
// The feed editor with 255 feeds (1,280 rows): opening it from config.ini, confirming a memo
// of 255 addresses, sorting by each column, and reading the entries back on closing.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>

#include <fstream>

#include "editor/FeedEditor.h"
#include "editor/FeedTree.h"

namespace tekvino {
namespace {

// Times a feed editor that works on a config.ini in a temporary folder. One address generator
// supplies both that file and the memo text, so each route brings in the same 255 feeds. The
// opening benchmark builds a new editor on each pass, while the other two open one before the loop
// and keep it.
QStringList Addresses() {
  QStringList lines;
  for (int i = 0; i < 255; ++i) lines.append(QString("http://feed%1.example.pl/rss.xml").arg(i));
  return lines;
}

class EditorFolder {
 public:
  EditorFolder() {
    std::ofstream file(ConfigFile().toStdString());
    file << "[adres]\n";
    const QStringList lines = Addresses();
    for (int i = 0; i < lines.size(); ++i) {
      file << i << '=' << (i % 5) << lines[i].toStdString() << '\n';
    }
  }
  QString ConfigFile() const { return folder_.filePath("config.ini"); }

 private:
  // Deletes the folder and config.ini on destruction, so an EditorFolder is declared before the
  // editor that uses its path.
  QTemporaryDir folder_;
};

void OpenWith255Feeds(benchmark::State& state) {
  EditorFolder folder;
  for (auto _ : state) {
    FeedEditor editor(folder.ConfigFile(), TEKVINO_IMAGES_DIR);
    editor.Open();
    // Handles the events that opening has queued, so their work counts in the time, as does
    // destroying the editor at the end of the pass.
    QApplication::processEvents();
    benchmark::DoNotOptimize(editor.Tree().topLevelItemCount());
  }
}

void Confirm255Addresses(benchmark::State& state) {
  EditorFolder folder;
  FeedEditor editor(folder.ConfigFile(), TEKVINO_IMAGES_DIR);
  editor.Open();
  const QString memo = Addresses().join('\n');
  for (auto _ : state) {
    editor.Memo().setPlainText(memo);
    editor.ConfirmAddresses();
    QApplication::processEvents();
  }
}

void SortBothColumnsAndReadBack(benchmark::State& state) {
  EditorFolder folder;
  FeedEditor editor(folder.ConfigFile(), TEKVINO_IMAGES_DIR);
  editor.Open();
  for (auto _ : state) {
    // The tree is shared by the passes, so this sort starts from the order the previous pass left.
    editor.Tree().SortByColumn(FeedTree::kTickColumn);
    editor.Tree().SortByColumn(FeedTree::kTextColumn);
    benchmark::DoNotOptimize(editor.Tree().Entries());
  }
}

BENCHMARK(OpenWith255Feeds)->Unit(benchmark::kMillisecond);
BENCHMARK(Confirm255Addresses)->Unit(benchmark::kMillisecond);
BENCHMARK(SortBothColumnsAndReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tekvino

int main(int argc, char** argv) {
  // Comes first because widgets need a QApplication; it also takes Qt's own options out of argv
  // before the benchmark library reads the rest.
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
