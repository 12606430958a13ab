#pragma once

#include <QString>
#include <functional>

namespace tekvino {

// Opens a local file in the program the desktop has for its type.
class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // Returns at once; failed runs later when no program could open the file.
  virtual void Open(const QString& path, std::function<void()> failed) = 0;
};

}  // namespace tekvino
