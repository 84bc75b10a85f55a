#pragma once
// What must hold at every moment of any play, whatever the player does: the game never hangs on
// its input lock, the level's state stays one a save could hold, the panel shows exactly the
// items taken and not yet used, in the order they were taken, and the "No network" popup is
// never up while the connection has been on for a while. The watch looks after every frame and
// every step and keeps the first fault it sees.
#include <optional>
#include <string>
#include <vector>

#include "engine/level.h"
#include "platform/core/owner.h"
#include "platform/services/testing/test_services.h"
#include "shell/main_class.h"

namespace vantor::play {

class InvariantWatch {
 public:
  static constexpr Millis kLongestLock = 10'000;
  static constexpr Millis kConnectedWithoutPopup = 2'000;

  InvariantWatch(TestServices& services, MainClass& main);
  InvariantWatch(const InvariantWatch&) = delete;
  InvariantWatch& operator=(const InvariantWatch&) = delete;

  // Checks the state after a step of the play.
  void afterStep();
  // The first fault seen, with the game time it was seen at.
  const std::optional<std::string>& fault() const { return fault_; }

 private:
  void afterFrame();
  void checkLevel();
  void checkPanel(const Level& level);
  void fail(const std::string& what);

  TestServices& t_;
  MainClass& main_;
  Owner owner_;
  std::optional<std::string> fault_;
  std::optional<Millis> lockedSince_;
  std::optional<Millis> connectedSince_;
  // The panel as last seen, with the level object it belongs to: a new level object (a new
  // game, a continued one) starts the tracking over.
  const void* panelLevel_ = nullptr;
  std::vector<int> panel_;
  std::vector<int> taken_;  // the taken mark of each item, index 0 unused
};

}  // namespace vantor::play
