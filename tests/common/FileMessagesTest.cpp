// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileMessages.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "engine/FileRefusal.h"

namespace tekvino {
namespace {

// Checks the Polish wording of file errors in two steps: the bare reason that FileReason gives for
// an error code, then the whole sentences that ReadRefusal and WriteRefusal put around it. The
// codes come from the standard errc values, from the engine's own FileRefusal and from a raw
// errno.
struct ReasonCase {
  std::error_code reason;
  const char* words;
};

TEST(FileMessagesTest, TheCommonReasonsAreWordedInPolishAndAnyOtherKeepsTheSystemsText) {
  // The two permission codes share one wording. EIO has no Polish words, so its system text
  // follows a prefix; that text is the C library's, so this row depends on how the library words
  // it.
  const ReasonCase cases[] = {
      {std::make_error_code(std::errc::no_such_file_or_directory),
       "nie ma takiego pliku ani folderu"},
      {std::make_error_code(std::errc::permission_denied), "brak uprawnień"},
      {std::make_error_code(std::errc::operation_not_permitted), "brak uprawnień"},
      {std::make_error_code(std::errc::is_a_directory), "to jest folder"},
      {std::make_error_code(std::errc::no_space_on_device), "brak miejsca na dysku"},
      {std::make_error_code(std::errc::read_only_file_system),
       "system plików jest tylko do odczytu"},
      {make_error_code(FileRefusal::kNotRegularFile), "to nie jest zwykły plik"},
      {make_error_code(FileRefusal::kTooLarge), "plik ma ponad 64 MiB"},
      {std::error_code(EIO, std::generic_category()), "błąd systemu: Input/output error"},
  };
  for (const ReasonCase& row : cases) {
    EXPECT_EQ(FileReason(row.reason).toStdString(), row.words) << row.reason.message();
  }
}

TEST(FileMessagesTest, NameTheFileAndEndWithAFullStop) {
  const std::error_code folder = std::make_error_code(std::errc::is_a_directory);
  // The reason stands in parentheses before the full stop, so its own words must not end with one.
  EXPECT_EQ(ReadRefusal("/home/ja/config.ini", folder).toStdString(),
            "Nie można odczytać pliku /home/ja/config.ini (to jest folder).");
  EXPECT_EQ(WriteRefusal("/home/ja/config.ini", folder).toStdString(),
            "Nie można zapisać pliku /home/ja/config.ini (to jest folder).");
}

}  // namespace
}  // namespace tekvino
