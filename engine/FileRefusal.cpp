// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileRefusal.h"

#include <string>

namespace tekvino {
namespace {

class FileRefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file refusal"; }
  std::string message(int condition) const override {
    switch (static_cast<FileRefusal>(condition)) {
      case FileRefusal::kNotRegularFile:
        return "not a regular file";
      case FileRefusal::kTooLarge:
        return "larger than 64 MiB";
    }
    // Reached only by a value outside the enum, such as 0, which the cast lets through.
    return "refused";
  }
};

}  // namespace

std::error_code make_error_code(FileRefusal refusal) {
  // Error categories compare by address, so every code made here must share this one instance or
  // equal refusals would differ.
  static const FileRefusalCategory category;
  return {static_cast<int>(refusal), category};
}

}  // namespace tekvino
