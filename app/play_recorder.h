#pragma once
// A recording of a play of the real game: every input as it reaches the game, with the time on
// the game's clock since the one before, written as it happens as a script the runner replays
// (vantor-play FILE.play). Presses, moves while pressed and releases go by stage position, keys
// by their phone key, the application's trips to the background and back, and the network going
// off and on. Closing the game ends the script with an "expect state" check of the digest of
// the state it reached, so the replay proves it reaches the same one; a play cut short by a
// crash still holds every step up to it.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/owner.h"
#include "platform/display/player.h"
#include "platform/services/network.h"
#include "platform/services/system.h"
#include "shell/main_class.h"

namespace vantor {

class PlayRecorder {
 public:
  // `phone`: the game runs with the simulated adverts, which the replay must use too.
  PlayRecorder(const std::filesystem::path& file, Player& player, System& system, Network& network,
               bool phone);
  ~PlayRecorder();
  PlayRecorder(const PlayRecorder&) = delete;
  PlayRecorder& operator=(const PlayRecorder&) = delete;

  // False when the file could not be written (the game plays on unrecorded).
  bool ok() const { return static_cast<bool>(out_); }
  // Ends the script with the digest of the state the game stands in now.
  void finish(MainClass& main);

 private:
  void step(const std::string& line);
  void pointer(Stage::PointerAction action, Point p);

  std::ofstream out_;
  Player& player_;
  Stage& stage_;
  Network& network_;
  Owner owner_;
  Millis last_ = 0;
  bool online_ = true;
  bool finished_ = false;
};

// Whether any interface of the network is up.
bool networkConnected(const Network& network);

}  // namespace vantor
