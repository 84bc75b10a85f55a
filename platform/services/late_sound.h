#pragma once
// The sound as the game sees it while the sound device is still being opened: start-up shows
// the loading screen first and opens the device a few frames later. Until then nothing plays;
// the loading screen itself plays no sound.
#include <memory>
#include <string>

#include "platform/services/sound.h"

namespace vantor {

class LateSound final : public Sound {
 public:
  // The real sound, from now on.
  void arrive(std::unique_ptr<Sound> sound) { sound_ = std::move(sound); }
  bool arrived() const { return sound_ != nullptr; }

  void play(const std::string& name) override {
    if (sound_) sound_->play(name);
  }
  void stopAll() override {
    if (sound_) sound_->stopAll();
  }

 private:
  std::unique_ptr<Sound> sound_;
};

}  // namespace vantor
