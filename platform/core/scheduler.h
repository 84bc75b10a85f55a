#pragma once
// One-shot delays and repeating intervals on the game clock. The clock only moves when the loop
// advances it, so tests run a 480 s countdown in microseconds and every run is the same.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/core/owner.h"

namespace vantor {

using Millis = std::int64_t;
using TimerId = std::uint64_t;

class Scheduler {
 public:
  Millis now() const { return now_; }

  TimerId delay(const Owner& owner, Millis ms, std::function<void()> fn);
  TimerId interval(const Owner& owner, Millis ms, std::function<void()> fn);
  // Cancelling an unknown or finished timer does nothing.
  void cancel(TimerId id);
  // False once the timer ran (a delay), was cancelled, or its owner was dropped.
  bool pending(TimerId id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && isAlive(it->second.owner);
  }

  // Earliest due time of a live timer, if any.
  std::optional<Millis> nextDue();
  // Runs every timer due at or before `t` in time order (ties in creation order) and leaves the
  // clock at `t`. Timers created while running fire in this call if they fall due by `t`.
  void runUntil(Millis t);
  // Runs only the timers due exactly at the current time or earlier, without moving the clock.
  void runDue() { runUntil(now_); }

 private:
  struct Timer {
    OwnerRef owner;
    Millis period = 0;  // 0 for a one-shot delay
    std::function<void()> fn;
  };
  using Key = std::pair<Millis, std::uint64_t>;  // due time, sequence
  TimerId schedule(const Owner& owner, Millis ms, Millis period, std::function<void()> fn);

  Millis now_ = 0;
  std::uint64_t nextSeq_ = 1;
  std::map<Key, TimerId> queue_;
  std::unordered_map<TimerId, Timer> timers_;
  std::unordered_map<TimerId, Key> keys_;
};

}  // namespace vantor
