#pragma once
#include <string>

namespace vantor {

// Plays sound assets of the art by name; each call a new, overlapping playback. Without an audio
// device (or with a sound that failed to load) it warns once and plays nothing.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void play(const std::string& name) = 0;
  virtual void stopAll() = 0;
};

}  // namespace vantor
