#pragma once
// The player's sound switch in front of the real sound: while muted nothing plays (and what was
// playing stops). The game keeps asking for its sounds as always; only the switch decides.
#include <string>

#include "platform/services/sound.h"

namespace vantor {

class MutableSound final : public Sound {
 public:
  explicit MutableSound(Sound& sound, bool muted = false) : sound_(sound), muted_(muted) {}

  void play(const std::string& name) override {
    if (!muted_) sound_.play(name);
  }
  void stopAll() override { sound_.stopAll(); }

  bool muted() const { return muted_; }
  void setMuted(bool muted) {
    muted_ = muted;
    if (muted_) sound_.stopAll();
  }
  void toggle() { setMuted(!muted_); }

 private:
  Sound& sound_;
  bool muted_;
};

}  // namespace vantor
