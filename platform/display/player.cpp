/*
 * Steps game time from event to event: advance runs whichever comes next, a timer or a frame,
 * until the target, and each frame ticks the stage before the hooks.
 */
#include "platform/display/player.h"

#include <algorithm>

namespace vantor {

Player::Player(const SymbolLibrary& library)
    : stage_(library), frameRate_(std::max(library.frameRate, 1)) {}

Millis Player::frameTime(std::uint64_t k) const {
  // Worked out from k, so rounding never adds up: at 30 frames a second, frames 1, 2 and 3 fall at
  // 33, 66 and 100 ms.
  return static_cast<Millis>(k * 1000 / static_cast<std::uint64_t>(frameRate_));
}

void Player::addFrameHook(const Owner& owner, std::function<void()> hook) {
  frameHooks_.emplace_back(owner.ref(), std::move(hook));
}

int Player::advance(Millis ms) {
  const Millis target = scheduler_.now() + std::max<Millis>(ms, 0);
  int frames = 0;
  for (;;) {
    const Millis frameAt = frameTime(framesShown_ + 1);
    const auto timerAt = scheduler_.nextDue();
    if (timerAt && *timerAt <= target && *timerAt < frameAt) {
      scheduler_.runUntil(*timerAt);
      continue;
    }
    if (frameAt > target) break;
    scheduler_.runUntil(frameAt);  // timers due with the frame run first
    ++framesShown_;
    ++frames;
    stage_.tick();
    std::erase_if(frameHooks_, [](const auto& h) { return !isAlive(h.first); });
    // A copy, since a hook may add hooks and so reallocate the list; those first run next frame.
    auto hooks = frameHooks_;
    for (auto& [owner, hook] : hooks)
      if (isAlive(owner)) hook();
  }
  scheduler_.runUntil(target);
  return frames;
}

}  // namespace vantor
