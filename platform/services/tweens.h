#pragma once
// Moves x or y of a clip to a value over a time in seconds on the game clock, with a sine ease-in
// or the default quadratic ease-out, and a completion callback. A new tween of the same property
// of the same clip replaces the running one, whose callback then never runs. A tween's owner
// being dropped stops it where it is, without its callback.
#include <functional>

#include "platform/core/owner.h"
#include "platform/display/clip.h"

namespace vantor {

enum class TweenProperty { X, Y };
enum class Easing { QuadraticOut, SineIn };

class Tweens {
 public:
  virtual ~Tweens() = default;
  virtual void to(const Owner& owner, const ClipPtr& clip, TweenProperty property, double target,
                  double seconds, Easing easing = Easing::QuadraticOut,
                  std::function<void()> onComplete = {}) = 0;
  // Stops the running tween of that property of that clip, without its callback.
  virtual void cancel(const Clip& clip, TweenProperty property) = 0;
  virtual bool running(const Clip& clip, TweenProperty property) const = 0;
};

}  // namespace vantor
