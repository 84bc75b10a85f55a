// The score and the countdown: two one-second intervals from the start of play to its end.
// Each tick looks at the play condition and skips when play is paused; nothing is made up.
#include "engine/level.h"
#include "seam/level_host.h"

namespace vantor {
namespace {

constexpr Millis kTick = 1000;
constexpr int kScoreStep = 7;
constexpr int kCountdownStart = 480;

}  // namespace

bool Level::playConditionHolds() const {
  return main_.GAME_STARTED && !main_.HINT_PRESSED && !main_.GAME_DEACTIVE && !main_.HOME_PRESSED &&
         !main_.gameInterPause;
}

void Level::startClocks() {
  // A start of play never leaves an earlier pair of intervals running beside the new one.
  stopClocks();
  gid = scheduler().interval(owner_, kTick, [this] { gametimer(); });
  tInt = scheduler().interval(owner_, kTick, [this] { timerFun(); });
}

void Level::stopClocks() {
  if (gid) scheduler().cancel(*gid);
  if (tInt) scheduler().cancel(*tInt);
  gid.reset();
  tInt.reset();
}

void Level::gametimer() {
  if (!playConditionHolds()) return;
  Score += kScoreStep;
  if (ClipPtr text = rootChild("Scoretxt")) text->setText(std::to_string(Score));
}

void Level::timerFun() {
  if (!playConditionHolds()) return;
  --TIMECNT;
  if (TIMECNT <= 0) {
    // The countdown shows 480 again and its next tick comes a full second later.
    TIMECNT = kCountdownStart;
    if (tInt) scheduler().cancel(*tInt);
    tInt = scheduler().interval(owner_, kTick, [this] { timerFun(); });
  }
  if (ClipPtr text = rootChild("TimeTxt")) text->setText(std::to_string(TIMECNT));
}

}  // namespace vantor
