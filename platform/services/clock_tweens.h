#pragma once
// Tweens on the game clock. Values move on every displayed frame; a tween ends exactly at its
// start plus its duration, on the scheduler, so a test that steps the clock to that moment sees
// the target value and the callback at once.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/core/owner.h"
#include "platform/display/player.h"
#include "platform/services/tweens.h"

namespace vantor {

class ClockTweens final : public Tweens {
 public:
  explicit ClockTweens(Player& player);
  ClockTweens(const ClockTweens&) = delete;
  ClockTweens& operator=(const ClockTweens&) = delete;

  void to(const Owner& owner, const ClipPtr& clip, TweenProperty property, double target,
          double seconds, Easing easing = Easing::QuadraticOut,
          std::function<void()> onComplete = {}) override;
  void cancel(const Clip& clip, TweenProperty property) override;
  bool running(const Clip& clip, TweenProperty property) const override;

 private:
  struct Tween {
    OwnerRef owner;
    std::weak_ptr<Clip> clip;
    double from = 0;
    double target = 0;
    Millis start = 0;
    Millis duration = 0;
    Easing easing = Easing::QuadraticOut;
    TimerId end = 0;
    std::uint64_t serial = 0;  // tells a replaced tween's end timer from the current one's
  };
  using Key = std::pair<const Clip*, TweenProperty>;

  void onFrame();
  void finish(const Key& key, std::uint64_t serial, const std::function<void()>& onComplete);
  static void apply(Clip& clip, TweenProperty property, double value);

  Player& player_;
  std::map<Key, Tween> tweens_;
  std::uint64_t nextSerial_ = 1;
  Owner life_;  // the frame hook and end timers stop when this object goes
};

}  // namespace vantor
