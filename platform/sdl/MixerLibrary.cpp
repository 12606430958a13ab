// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace tekvino {
namespace {

// Opens SDL2_mixer at run time and fills a table of function pointers from it. Load yields either
// a complete table or nothing, so whoever gets a table from Get may call any entry without testing
// it.
constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";

// Every name is looked up in the mixer and the libraries it depends on, SDL2 among them.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<MixerLibrary> Load() {
  // RTLD_NOW resolves the library's functions here, so an unresolved one fails this call and not a
  // later cue.
  void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  MixerLibrary mixer{};
  const bool found =
      Find(library, "SDL_InitSubSystem", mixer.initSubSystem) &&
      Find(library, "SDL_QuitSubSystem", mixer.quitSubSystem) &&
      Find(library, "Mix_OpenAudio", mixer.openAudio) &&
      Find(library, "Mix_CloseAudio", mixer.closeAudio) && Find(library, "Mix_Init", mixer.init) &&
      Find(library, "Mix_Quit", mixer.quit) && Find(library, "Mix_LoadMUS", mixer.loadMusic) &&
      Find(library, "Mix_FreeMusic", mixer.freeMusic) &&
      Find(library, "Mix_PlayMusic", mixer.playMusic) &&
      Find(library, "Mix_HaltMusic", mixer.haltMusic) &&
      Find(library, "Mix_PlayingMusic", mixer.playingMusic);
  if (!found) {
    // Only a failed load is closed; after a good one the library must stay open, as the table
    // points into it.
    dlclose(library);
    return std::nullopt;
  }
  return mixer;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
  // Load runs at the first call only, and an empty result is kept as well.
  static const std::optional<MixerLibrary> mixer = Load();
  return mixer ? &*mixer : nullptr;
}

}  // namespace tekvino
