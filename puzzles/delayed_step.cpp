/*
 * The wait holds the inner clip only weakly and locks it when the step is due.
 */
#include "puzzles/delayed_step.h"

namespace vantor {

void runWhileShown(PuzzleHost& host, const std::weak_ptr<Clip>& inner, const InnerStep& step) {
  const ClipPtr clip = inner.lock();
  if (clip && clip->onStage()) {
    step(*clip);
    return;
  }
  host.unlock();
}

void afterDelay(PuzzleHost& host, std::weak_ptr<Clip> inner, Millis ms, InnerStep step) {
  // The callback keeps `host` by reference, so the host must outlive the delay.
  host.scheduler().delay(host.owner(), ms,
                         [&host, inner = std::move(inner), step = std::move(step)] {
                           runWhileShown(host, inner, step);
                         });
}

}  // namespace vantor
