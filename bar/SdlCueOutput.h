#pragma once

#include "bar/CueOutput.h"

struct _Mix_Music;

namespace tekvino {

// Cues through SDL2_mixer: one music stream, replaced by every new cue.
class SdlCueOutput final : public CueOutput {
 public:
  SdlCueOutput() = default;
  SdlCueOutput(const SdlCueOutput&) = delete;
  SdlCueOutput& operator=(const SdlCueOutput&) = delete;
  ~SdlCueOutput() override;

  bool Open() override;
  void Play(const QString& path) override;
  bool IsSounding() const;

 private:
  bool open_ = false;
  _Mix_Music* music_ = nullptr;
};

}  // namespace tekvino
