// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace tekvino {

// SDL2_mixer and SDL2, opened the first time a cue is to sound rather than when the program
// starts: as Debian builds it, SDL2_mixer brings MIDI synthesis, module players and several
// decoders that an MP3 cue never uses, and a program whose sound is off needs none of it.
struct MixerLibrary {
  // The library's functions, or nothing when it cannot be opened. Loaded once and kept for the
  // life of the program.
  static const MixerLibrary* Get();

  decltype(&SDL_InitSubSystem) initSubSystem;
  decltype(&SDL_QuitSubSystem) quitSubSystem;
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_Init) init;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_LoadMUS) loadMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_HaltMusic) haltMusic;
  decltype(&Mix_PlayingMusic) playingMusic;
};

}  // namespace tekvino
