#include "platform/backends/sdl/services/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include "platform/backends/sdl/services/quiet_stderr.h"
#include "platform/core/log.h"

namespace vantor {

namespace {
constexpr int kChannels = 16;  // enough for the button, the tiles and the door at once
}

#ifdef __EMSCRIPTEN__
// The web build links the audio library in.
struct MixerSound::Library {
  static std::unique_ptr<Library> load() { return std::make_unique<Library>(); }
  decltype(&::Mix_OpenAudio) OpenAudio = &::Mix_OpenAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels = &::Mix_AllocateChannels;
  decltype(&::Mix_HaltChannel) HaltChannel = &::Mix_HaltChannel;
  decltype(&::Mix_FreeChunk) FreeChunk = &::Mix_FreeChunk;
  decltype(&::Mix_CloseAudio) CloseAudio = &::Mix_CloseAudio;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = &::Mix_LoadWAV_RW;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = &::Mix_PlayChannelTimed;
};
#else
// On the desktop the audio library is opened with the sound device, not with the program: it
// brings some twenty libraries of its own (synthesiser, decoders), about 5 ms of the dynamic
// loader's work that the loading screen's first frame would otherwise wait for. It stays
// loaded to the end of the process (its libraries start threads of their own).
struct MixerSound::Library {
  static std::unique_ptr<Library> load() {
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      log::warn(std::string("the audio library does not load (") + dlerror() +
                "; Debian: libsdl2-mixer-2.0-0): the game plays silent");
      return nullptr;
    }
    auto library = std::make_unique<Library>();
    const bool all = library->take(handle, "Mix_OpenAudio", library->OpenAudio) &&
                     library->take(handle, "Mix_AllocateChannels", library->AllocateChannels) &&
                     library->take(handle, "Mix_HaltChannel", library->HaltChannel) &&
                     library->take(handle, "Mix_FreeChunk", library->FreeChunk) &&
                     library->take(handle, "Mix_CloseAudio", library->CloseAudio) &&
                     library->take(handle, "Mix_LoadWAV_RW", library->LoadWAV_RW) &&
                     library->take(handle, "Mix_PlayChannelTimed", library->PlayChannelTimed);
    if (!all) {
      log::warn("the audio library lacks a function the game uses: the game plays silent");
      return nullptr;
    }
    return library;
  }
  template <typename F>
  static bool take(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
  }
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
};
#endif

MixerSound::MixerSound(SoundFiles sounds) : sounds_(std::move(sounds)), mix_(Library::load()) {
  if (!mix_) return;  // warned
  {
    // Without a device the audio libraries print their own lines; this says it in one.
    [[maybe_unused]] const QuietStderr quiet;  // does nothing on the web
    audioInitialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    deviceOpen_ = audioInitialised_ && mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT,
                                                       MIX_DEFAULT_CHANNELS, 1024) == 0;
  }
  if (deviceOpen_) {
    mix_->AllocateChannels(kChannels);
  } else {
    log::warn(std::string("no audio device (") + SDL_GetError() + "): the game plays silent");
  }
}

MixerSound::~MixerSound() {
  if (!mix_) return;
  if (deviceOpen_) mix_->HaltChannel(-1);
  for (auto& [name, chunk] : loaded_) mix_->FreeChunk(chunk);  // null is safe
  if (deviceOpen_) mix_->CloseAudio();
  if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerSound::chunkFor(const std::string& name) {
  if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (const auto def = sounds_.find(name); def == sounds_.end()) {
    log::warn("no sound named \"" + name + "\" in the art; it plays silent");
  } else if (chunk = mix_->LoadWAV_RW(SDL_RWFromFile(def->second.file.c_str(), "rb"), 1); !chunk) {
    log::warn("sound \"" + name + "\" from \"" + def->second.file + "\" did not load (" +
              SDL_GetError() + "); it plays silent");
  }
  loaded_.emplace(name, chunk);
  return chunk;
}

void MixerSound::play(const std::string& name) {
  if (!deviceOpen_) return;  // warned once at start
  if (Mix_Chunk* chunk = chunkFor(name)) mix_->PlayChannelTimed(-1, chunk, 0, -1);
}

void MixerSound::stopAll() {
  if (deviceOpen_) mix_->HaltChannel(-1);
}

}  // namespace vantor
