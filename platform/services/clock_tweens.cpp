/*
 * Moves a clip's x or y to a target over time on the player's clock. Starting a tween records it
 * under its clip and property and sets an end timer on the scheduler. Frames in between write
 * eased values, while the timer writes the exact target, forgets the tween and then calls back. A
 * dropped owner or an expired clip ends the tween without target or callback.
 */
#include "platform/services/clock_tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/services/easing.h"

namespace vantor {

ClockTweens::ClockTweens(Player& player) : player_(player) {
  player_.addFrameHook(life_, [this] { onFrame(); });
}

void ClockTweens::apply(Clip& clip, TweenProperty property, double value) {
  if (property == TweenProperty::X)
    clip.setX(value);
  else
    clip.setY(value);
}

void ClockTweens::to(const Owner& owner, const ClipPtr& clip, TweenProperty property, double target,
                     double seconds, Easing easing, std::function<void()> onComplete) {
  if (!clip) return;
  const Key key{clip.get(), property};
  cancel(*clip, property);  // the running tween of this property is replaced, silently

  Tween tween;
  tween.owner = owner.ref();
  tween.clip = clip;
  // Starting from the current value lets a replacement carry on where the old tween left the clip.
  tween.from = property == TweenProperty::X ? clip->x() : clip->y();
  tween.target = target;
  tween.start = player_.now();
  tween.duration = seconds > 0 ? std::llround(seconds * 1000) : 0;  // NaN counts as 0
  tween.easing = easing;
  // The end runs under the tween's owner: a dropped owner never sees its callback.
  tween.serial = nextSerial_++;
  tween.end = player_.scheduler().delay(
      owner, tween.duration,
      [this, key, serial = tween.serial, life = life_.ref(), done = std::move(onComplete)] {
        if (isAlive(life)) finish(key, serial, done);
      });
  tweens_[key] = std::move(tween);
}

void ClockTweens::finish(const Key& key, std::uint64_t serial,
                         const std::function<void()>& onComplete) {
  const auto it = tweens_.find(key);
  // The serial differs when this timer belongs to a tween that has since been replaced.
  if (it == tweens_.end() || it->second.serial != serial) return;
  // Copied because the erase destroys the entry, which must go before the callback can add a new
  // one under the same key.
  const Tween tween = it->second;
  tweens_.erase(it);
  if (!isAlive(tween.owner)) return;
  const auto clip = tween.clip.lock();
  if (!clip) return;
  apply(*clip, key.second, tween.target);
  // Last, so that the callback may start the next tween of the same clip.
  if (onComplete) onComplete();
}

void ClockTweens::cancel(const Clip& clip, TweenProperty property) {
  const auto it = tweens_.find({&clip, property});
  if (it == tweens_.end()) return;
  player_.scheduler().cancel(it->second.end);
  tweens_.erase(it);
}

bool ClockTweens::running(const Clip& clip, TweenProperty property) const {
  const auto it = tweens_.find({&clip, property});
  return it != tweens_.end() && isAlive(it->second.owner) && !it->second.clip.expired();
}

void ClockTweens::onFrame() {
  const Millis now = player_.now();
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    Tween& tween = it->second;
    const auto clip = tween.clip.lock();
    if (!clip || !isAlive(tween.owner)) {
      // Stopped where it is: the owner left or the clip is gone.
      player_.scheduler().cancel(tween.end);
      it = tweens_.erase(it);
      continue;
    }
    // From the end time on, the value is left to finish; a zero duration never reaches the
    // division.
    if (tween.duration > 0 && now < tween.start + tween.duration) {
      const double progress = static_cast<double>(now - tween.start) / tween.duration;
      // With QuadraticOut, 100 of 200 ms from 0 to 40 eases 0.5 to 0.75, which gives 30.
      apply(*clip, it->first.second,
            tween.from + (tween.target - tween.from) * ease(tween.easing, progress));
    }
    ++it;
  }
}

}  // namespace vantor
