// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tekvino {

// Where the bar's sound cues go.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Opens the audio back end unless it is already open; false while it cannot be opened.
  virtual bool Open() = 0;
  // Ends any cue still sounding and starts the file without waiting for it; a file that
  // cannot be played leaves silence.
  virtual void Play(const QString& path) = 0;
};

}  // namespace tekvino
