// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AudioOutput.h"

struct _Mix_Music;

namespace tekvino {

struct MixerLibrary;

// Cues through SDL2_mixer, loaded by the first Open: one music stream, replaced by every new
// cue.
class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override;

  bool Open() override;
  void Play(const QString& path) override;
  bool IsSounding() const;

 private:
  const MixerLibrary* mixer_ = nullptr;  // once open
  _Mix_Music* music_ = nullptr;
};

}  // namespace tekvino
