#pragma once
// A sound that plays nothing and remembers what it was asked to play.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/sound.h"

namespace vantor {

class RecordingSound final : public Sound {
 public:
  void play(const std::string& name) override { played.push_back(name); }
  void stopAll() override { ++stopAllCalls; }

  int count(std::string_view name) const {
    return static_cast<int>(std::count(played.begin(), played.end(), name));
  }

  std::vector<std::string> played;  // every name, in order
  int stopAllCalls = 0;
};

}  // namespace vantor
