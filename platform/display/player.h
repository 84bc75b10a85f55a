#pragma once
// The game loop's clock: advances the game time, running timers and displayed frames in time
// order. One call per step; nothing blocks. The window build calls it with real elapsed time,
// tests and the scripted-play runner with virtual time.
#include <functional>
#include <vector>

#include "platform/core/owner.h"
#include "platform/core/scheduler.h"
#include "platform/display/stage.h"

namespace vantor {

class Player {
 public:
  explicit Player(const SymbolLibrary& library);

  Scheduler& scheduler() { return scheduler_; }
  Stage& stage() { return stage_; }
  Millis now() const { return scheduler_.now(); }
  int frameRate() const { return frameRate_; }
  // Game time of displayed frame k (frame 0 is at time 0).
  Millis frameTime(std::uint64_t k) const;

  // Runs after every displayed frame's tick (tweens move here).
  void addFrameHook(const Owner& owner, std::function<void()> hook);

  // Moves the game clock forward by `ms`: timers due and frames due run in time order (a timer
  // due at the same time as a frame runs first). Returns the number of frames displayed.
  int advance(Millis ms);
  // Runs timers due now (a delay of 0 ms), without moving the clock.
  void settle() { scheduler_.runDue(); }

 private:
  Scheduler scheduler_;
  Stage stage_;
  int frameRate_;
  std::uint64_t framesShown_ = 0;
  std::vector<std::pair<OwnerRef, std::function<void()>>> frameHooks_;
};

}  // namespace vantor
