// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlAudioOutput.h"

#include <QFile>

#include "platform/sdl/MixerLibrary.h"

namespace tekvino {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkBytes = 2048;

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
  if (mixer_ == nullptr) return;
  mixer_->haltMusic();
  if (music_ != nullptr) mixer_->freeMusic(music_);
  mixer_->closeAudio();
  mixer_->quit();
  mixer_->quitSubSystem(SDL_INIT_AUDIO);
}

// A back end that could not be opened is tried again at the next cue: a sound server may
// come up after the program has started.
bool SdlAudioOutput::Open() {
  if (mixer_ != nullptr) return true;
  const MixerLibrary* mixer = MixerLibrary::Get();
  if (mixer == nullptr) return false;
  if (mixer->initSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mixer->openAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) != 0) {
    mixer->quitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer->init(MIX_INIT_MP3);
  mixer_ = mixer;
  return true;
}

void SdlAudioOutput::Play(const QString& path) {
  if (mixer_ == nullptr) return;
  mixer_->haltMusic();
  if (music_ != nullptr) mixer_->freeMusic(music_);
  music_ = mixer_->loadMusic(QFile::encodeName(path).constData());
  if (music_ != nullptr) mixer_->playMusic(music_, 0);
}

bool SdlAudioOutput::IsSounding() const { return mixer_ != nullptr && mixer_->playingMusic() != 0; }

}  // namespace tekvino
