// SPDX-License-Identifier: GPL-3.0-or-later
// How long start-up takes to read a config.ini of 20 MB: the file read from disk, its lines
// parsed, and the settings, feeds and pattern lists looked up in it. The lines are mostly
// comments and keys the program does not read, spread inside the sections it does read, with
// half of the pattern keys missing, so every lookup has the whole file to get past.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ConfigFile.h"
#include "engine/IniFile.h"

namespace tekvino {
namespace {

constexpr std::size_t kFileBytes = 20 * 1024 * 1024;
const char* const kSections[] = {"adres", "wyjatki", "alert1", "alert2", "alert3", "alert4"};

// Filler lines until the section holds its share of the file.
void Fill(std::string& text, std::size_t until) {
  for (int line = 0; text.size() < until; ++line) {
    text += line % 2 == 0
                ? "; komentarz o pożarach i powodziach, numer " + std::to_string(line) + "\n"
                : "opis" + std::to_string(line) + "=zażółć gęślą jaźń\n";
  }
}

// UTF-8 with Polish letters; [config] comes last.
std::string BigConfig() {
  std::string text;
  const std::size_t share = kFileBytes / (std::size(kSections) + 1);
  for (std::size_t section = 0; section < std::size(kSections); ++section) {
    text += "[" + std::string(kSections[section]) + "]\n";
    for (int key = 0; key <= 200; key += 2) {
      text += std::to_string(key) + "=https://example.pl/pożar/" + std::to_string(key) + "\n";
    }
    Fill(text, share * (section + 1));
  }
  text += "[config]\nCzas=2,5\nStarsze=6\nDzwiek=0\n";
  Fill(text, kFileBytes);
  return text;
}

void ParseAndRead(benchmark::State& state) {
  const std::string bytes = BigConfig();
  for (auto _ : state) {
    const LoadedConfig config = LoadConfig(IniFile::Parse(bytes), ',');
    if (config.keywords.lists[3].size() != 101 || config.settings.maxAgeHours != 6) {
      state.SkipWithError("the configuration did not read back");
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The same file written to disk and read back as start-up reads it.
void LoadFromDisk(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "tekvino-load-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path path = std::filesystem::path(folder) / "config.ini";
  const std::string bytes = BigConfig();
  std::ofstream(path, std::ios::binary) << bytes;
  for (auto _ : state) {
    const LoadedIni loaded = IniFile::Load(path);
    const LoadedConfig config = LoadConfig(loaded.ini, ',');
    if (loaded.error || config.keywords.lists[3].size() != 101) {
      state.SkipWithError("the configuration did not read back");
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tekvino

BENCHMARK(tekvino::ParseAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(tekvino::LoadFromDisk)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
