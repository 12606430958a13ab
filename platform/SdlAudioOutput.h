#pragma once

#include "platform/AudioOutput.h"

struct _Mix_Music;

namespace tekvino {

// Cues through SDL2_mixer: one music stream, replaced by every new cue.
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
  bool open_ = false;
  _Mix_Music* music_ = nullptr;
};

}  // namespace tekvino
