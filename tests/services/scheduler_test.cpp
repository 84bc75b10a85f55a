/*
 * Moves a scheduler's game time forward by hand with runUntil() and compares which timers fired,
 * when and in what order. Each timer belongs to an Owner, and dropping the owner silences its
 * timers. Most tests log firings through the fixture, so the expected lists hold the time the
 * clock showed inside the callback.
 */
#include "platform/core/scheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

// Records the game time of every firing of a named timer.
class SchedulerTest : public ::testing::Test {
 protected:
  // Reads the clock when the timer fires, not when the callback is made, so a firing at 120 is
  // logged as 120 even if the step runs to 2500.
  std::function<void()> record(const std::string& what) {
    return [this, what] { fired_.emplace_back(what, clock_.now()); };
  }
  using Firing = std::pair<std::string, Millis>;

  Scheduler clock_;
  Owner owner_;
  std::vector<Firing> fired_;
};

TEST_F(SchedulerTest, DelaysAndIntervalsFireAtTheirTimesInOrder) {
  clock_.delay(owner_, 700, record("interstitial"));
  clock_.interval(owner_, 1000, record("score"));
  clock_.delay(owner_, 1000, record("popup"));  // same time as the interval: made later
  clock_.delay(owner_, 120, record("close-up"));
  clock_.runUntil(2500);
  EXPECT_EQ(fired_, (std::vector<Firing>{{"close-up", 120},
                                         {"interstitial", 700},
                                         {"score", 1000},
                                         {"popup", 1000},
                                         {"score", 2000}}));
  EXPECT_EQ(clock_.now(), 2500);
}

TEST_F(SchedulerTest, AnIntervalKeepsItsBeatWhenStepsAreUneven) {
  clock_.interval(owner_, 1000, record("tick"));
  // The last step ends at 4995, so the tick at 5000 needs the extra run below. The tick at 1000
  // falls inside the step from 999 to 1332 and is still logged at 1000.
  for (Millis t = 333; t <= 5000; t += 333) clock_.runUntil(t);
  clock_.runUntil(5000);
  std::vector<Millis> times;
  for (const auto& f : fired_) times.push_back(f.second);
  EXPECT_EQ(times, (std::vector<Millis>{1000, 2000, 3000, 4000, 5000}));
}

TEST_F(SchedulerTest, ACancelledIntervalStops) {
  const TimerId tick = clock_.interval(owner_, 1000, record("tick"));
  clock_.runUntil(2500);
  clock_.cancel(tick);
  EXPECT_FALSE(clock_.pending(tick));
  clock_.runUntil(10000);
  EXPECT_EQ(fired_.size(), 2u);
  clock_.cancel(tick);  // again: nothing happens
  clock_.cancel(12345);
}

TEST_F(SchedulerTest, AnIntervalCancelledInsideItsOwnTickStops) {
  TimerId tick = 0;
  int ticks = 0;
  // Captures tick by reference because the id is known only once interval() has returned.
  tick = clock_.interval(owner_, 100, [&] {
    if (++ticks == 3) clock_.cancel(tick);
  });
  clock_.runUntil(1000);
  EXPECT_EQ(ticks, 3);
}

TEST_F(SchedulerTest, AnIntervalRestartedInsideItsOwnTickRunsOnTheNewSchedule) {
  TimerId tick = 0;
  std::function<void()> onTick = [&] {
    fired_.emplace_back("tick", clock_.now());
    if (fired_.size() == 1) {  // at 1000: restart with a 300 ms period
      clock_.cancel(tick);
      // The new period counts from the running tick at 1000, giving 1300, 1600 and 1900; the next,
      // 2200, lies beyond the run.
      tick = clock_.interval(owner_, 300, onTick);
    }
  };
  tick = clock_.interval(owner_, 1000, onTick);
  clock_.runUntil(2000);
  std::vector<Millis> times;
  for (const auto& f : fired_) times.push_back(f.second);
  EXPECT_EQ(times, (std::vector<Millis>{1000, 1300, 1600, 1900}));
}

TEST_F(SchedulerTest, TimersMadeWhileRunningFireInTheSameStepWhenDue) {
  clock_.delay(owner_, 100, [&] {
    record("first")();
    clock_.delay(owner_, 0, record("at once"));
    clock_.delay(owner_, 50, record("later"));
    clock_.delay(owner_, 500, record("too late"));
  });
  // The nested delays count from 100, when their maker fires: they are due at 100, 150 and 600,
  // and only the last lies beyond 200.
  clock_.runUntil(200);
  EXPECT_EQ(fired_, (std::vector<Firing>{{"first", 100}, {"at once", 100}, {"later", 150}}));
}

TEST_F(SchedulerTest, ADroppedOwnerSilencesItsTimers) {
  Owner level;
  const TimerId score = clock_.interval(level, 1000, record("score"));
  const TimerId once = clock_.delay(level, 1500, record("delay"));
  clock_.delay(owner_, 1500, record("shell"));
  clock_.runUntil(1200);
  level.drop();
  EXPECT_FALSE(clock_.pending(score));
  EXPECT_FALSE(clock_.pending(once));
  clock_.runUntil(5000);
  EXPECT_EQ(fired_, (std::vector<Firing>{{"score", 1000}, {"shell", 1500}}));
}

TEST_F(SchedulerTest, NextDueSkipsTimersOfDroppedOwners) {
  Owner level;
  clock_.delay(level, 100, record("gone"));
  clock_.delay(owner_, 300, record("kept"));
  level.drop();
  EXPECT_EQ(clock_.nextDue(), 300);
}

TEST_F(SchedulerTest, ADelayCancelledByAnEarlierTimerInTheSameStepDoesNotRun) {
  const TimerId later = clock_.delay(owner_, 200, record("later"));
  clock_.delay(owner_, 100, [&] { clock_.cancel(later); });
  clock_.runUntil(300);
  EXPECT_TRUE(fired_.empty());
}

TEST_F(SchedulerTest, NegativeDelaysAreDueNowAndZeroIntervalsDoNotSpin) {
  clock_.runUntil(50);
  // Due at 50, the current time, and not at 40, so the clock does not run backwards.
  clock_.delay(owner_, -10, record("now"));
  int ticks = 0;
  clock_.interval(owner_, 0, [&] { ++ticks; });
  clock_.runUntil(60);
  EXPECT_EQ(fired_, (std::vector<Firing>{{"now", 50}}));
  EXPECT_EQ(ticks, 10);  // the shortest period is 1 ms
}

}  // namespace
}  // namespace vantor
