#pragma once
// The art's sounds through SDL_mixer. Each play is a new playback on a free channel, so a sound
// may overlap itself. Without an audio device, or for a sound whose file does not load, there is
// one warning naming the device or the file, and the game plays on silent.
#include <map>
#include <memory>
#include <string>

#include "platform/display/symbol.h"
#include "platform/services/sound.h"

struct Mix_Chunk;

namespace vantor {

class MixerSound final : public Sound {
 public:
  using SoundFiles = std::map<std::string, SoundDef, std::less<>>;
  // Opens the audio device; the files load on first play.
  explicit MixerSound(SoundFiles sounds);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  void play(const std::string& name) override;
  void stopAll() override;
  bool hasDevice() const { return deviceOpen_; }

 private:
  Mix_Chunk* chunkFor(const std::string& name);

  struct Library;  // the audio library's functions
  SoundFiles sounds_;
  std::unique_ptr<Library> mix_;
  bool audioInitialised_ = false;
  bool deviceOpen_ = false;
  // A null chunk marks a sound already found missing, so it is reported once.
  std::map<std::string, Mix_Chunk*, std::less<>> loaded_;
};

}  // namespace vantor
