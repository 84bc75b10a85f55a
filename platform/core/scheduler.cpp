/*
 * Timers wait in a queue sorted by due time and then sequence number, so the front entry is the
 * next to run. The queue, the timer table and the key table hold one entry per timer and change
 * together; cancel() needs the stored key to find the queue entry. Timers of dropped owners are
 * swept out only when they reach the front.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

namespace vantor {

TimerId Scheduler::schedule(const Owner& owner, Millis ms, Millis period,
                            std::function<void()> fn) {
  const TimerId id = nextSeq_++;
  const Key key{now_ + std::max<Millis>(ms, 0), id};
  timers_[id] = Timer{owner.ref(), period, std::move(fn)};
  queue_[key] = id;
  keys_[id] = key;
  return id;
}

TimerId Scheduler::delay(const Owner& owner, Millis ms, std::function<void()> fn) {
  return schedule(owner, ms, 0, std::move(fn));
}

TimerId Scheduler::interval(const Owner& owner, Millis ms, std::function<void()> fn) {
  // An interval of 0 ms would spin forever inside one runUntil; the shortest period is 1 ms.
  const Millis period = std::max<Millis>(ms, 1);
  return schedule(owner, period, period, std::move(fn));
}

void Scheduler::cancel(TimerId id) {
  auto k = keys_.find(id);
  if (k == keys_.end()) return;
  queue_.erase(k->second);
  keys_.erase(k);
  timers_.erase(id);
}

std::optional<Millis> Scheduler::nextDue() {
  while (!queue_.empty()) {
    const auto it = queue_.begin();
    const TimerId id = it->second;
    if (isAlive(timers_[id].owner)) return it->first.first;
    cancel(id);  // its owner is gone: it will never run
  }
  return std::nullopt;
}

void Scheduler::runUntil(Millis t) {
  for (;;) {
    auto due = nextDue();
    if (!due || *due > t) break;
    const auto it = queue_.begin();
    const TimerId id = it->second;
    now_ = std::max(now_, it->first.first);
    Timer& timer = timers_[id];
    std::function<void()> fn = timer.fn;  // the callback may cancel or replace this timer
    // Requeued before the callback runs, so that a cancel() inside it finds the new entry. With a
    // period of 100, a timer due at 300 runs eight times in runUntil(1000).
    if (timer.period > 0) {
      const Key next{now_ + timer.period, nextSeq_++};
      queue_.erase(it);
      queue_[next] = id;
      keys_[id] = next;
    } else {
      cancel(id);
    }
    fn();
  }
  now_ = std::max(now_, t);
}

}  // namespace vantor
