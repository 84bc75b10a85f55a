#pragma once
// The one-shot delays of the puzzles (a key's response, a reset, the wait before an opening).
// Every one of them runs while the input lock is on, and either switches it off itself or leads
// to the label script that does. When the delay ends after its close-up has gone (the zoom view
// was closed, the room left), the step has nothing to act on and is skipped, but the lock is
// released all the same: nothing else would release it, and the game would stop taking taps.
#include <functional>
#include <memory>

#include "platform/core/scheduler.h"
#include "platform/display/clip.h"
#include "puzzles/puzzle_host.h"

namespace vantor {

using InnerStep = std::function<void(Clip& inner)>;

void afterDelay(PuzzleHost& host, std::weak_ptr<Clip> inner, Millis ms, InnerStep step);

// The same rule for a step that something other than a timer calls back (a tween's end): runs
// `step` if the inner clip is still on the stage, releases the lock otherwise.
void runWhileShown(PuzzleHost& host, const std::weak_ptr<Clip>& inner, const InnerStep& step);

}  // namespace vantor
