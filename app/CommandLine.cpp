// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <iostream>
#include <string_view>

namespace tekvino {
namespace {

// Tells a known option by the first argument alone and then refuses any second one. The answer is
// a text on stdout with 0 or a complaint on stderr with 1, and the usage line serves both the help
// and the complaint.
constexpr std::string_view kUsage = "Użycie: tekvino [--help] [--version]\n";

constexpr std::string_view kHelp =
    "\n"
    "Tekvino pokazuje nowe wiadomości z kanałów RSS na pasku u dołu ekranu.\n"
    "Ustawienia i polecenia są w menu ikony w obszarze powiadomień.\n"
    "\n"
    "  --help     pokazuje ten opis\n"
    "  --version  pokazuje wersję programu\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[]) {
  if (argc < 2) return std::nullopt;
  const std::string_view option = argv[1];
  const bool known = option == "--help" || option == "--version";
  if (!known || argc > 2) {
    // Names the argument at fault: "--help x" has a known first argument, so x is shown, while "x
    // --help" shows x as the first.
    std::cerr << "tekvino: nieznana opcja: " << argv[known ? 2 : 1] << '\n' << kUsage;
    return 1;
  }
  if (option == "--help") {
    std::cout << kUsage << kHelp;
  } else {
    std::cout << "tekvino " TEKVINO_VERSION "\n";
  }
  return 0;
}

}  // namespace tekvino
