#include "platform/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>

namespace tekvino {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkBytes = 2048;

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A back end that could not be opened is tried again at the next cue: a sound server may
// come up after the program has started.
bool SdlAudioOutput::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  open_ = true;
  return true;
}

void SdlAudioOutput::Play(const QString& path) {
  if (!open_) return;
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(QFile::encodeName(path).constData());
  if (music_ != nullptr) Mix_PlayMusic(music_, 0);
}

bool SdlAudioOutput::IsSounding() const { return open_ && Mix_PlayingMusic() != 0; }

}  // namespace tekvino
