#include "platform/backends/sdl/services/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/backends/sdl/services/quiet_stderr.h"
#include "platform/core/log.h"

namespace vantor {

namespace {
constexpr int kChannels = 16;  // enough for the button, the tiles and the door at once
}

MixerSound::MixerSound(SoundFiles sounds) : sounds_(std::move(sounds)) {
  {
    // Without a device the audio libraries print their own lines; this says it in one.
    [[maybe_unused]] const QuietStderr quiet;  // does nothing on the web
    audioInitialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    deviceOpen_ = audioInitialised_ && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT,
                                                     MIX_DEFAULT_CHANNELS, 1024) == 0;
  }
  if (deviceOpen_) {
    Mix_AllocateChannels(kChannels);
  } else {
    log::warn(std::string("no audio device (") + SDL_GetError() + "): the game plays silent");
  }
}

MixerSound::~MixerSound() {
  if (deviceOpen_) Mix_HaltChannel(-1);
  for (auto& [name, chunk] : loaded_) Mix_FreeChunk(chunk);  // null is safe
  if (deviceOpen_) Mix_CloseAudio();
  if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerSound::chunkFor(const std::string& name) {
  if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (const auto def = sounds_.find(name); def == sounds_.end()) {
    log::warn("no sound named \"" + name + "\" in the art; it plays silent");
  } else if (chunk = Mix_LoadWAV(def->second.file.c_str()); !chunk) {
    log::warn("sound \"" + name + "\" from \"" + def->second.file + "\" did not load (" +
              Mix_GetError() + "); it plays silent");
  }
  loaded_.emplace(name, chunk);
  return chunk;
}

void MixerSound::play(const std::string& name) {
  if (!deviceOpen_) return;  // warned once at start
  if (Mix_Chunk* chunk = chunkFor(name)) Mix_PlayChannel(-1, chunk, 0);
}

void MixerSound::stopAll() {
  if (deviceOpen_) Mix_HaltChannel(-1);
}

}  // namespace vantor
