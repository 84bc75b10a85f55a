/*
 * Drives ClockTweens with a Player whose time moves only when a test moves it, so positions and
 * callbacks can be checked to the millisecond. A test starts a tween with to(), advances or
 * settles the player, then reads the clip's x or y and whether the callback ran. Between start and
 * end a position is sampled at displayed frames, while completion is due at the exact start plus
 * duration. A tween can also end early, by replacement, cancel(), a dropped owner or a vanished
 * clip, and then its callback must stay silent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/services/clock_tweens.h"

namespace vantor {
namespace {

// 50 frames a second: a frame every 20 ms, so a 400 ms tween shows frames at known points.
SymbolLibrary dotLibrary() {
  SymbolLibrary library;
  library.frameRate = 50;
  ClipSymbol dot;
  dot.id = "dot";
  library.symbols["dot"] = dot;
  return library;
}

// Member order matters: the player is built on the library and the tweens on the player, and C++
// builds members in the order declared and destroys them in reverse. The clip is never put on a
// stage, so tweens have to work on a detached clip too.
class TweensTest : public ::testing::Test {
 protected:
  SymbolLibrary library_ = dotLibrary();
  Player player_{library_};
  ClockTweens tweens_{player_};
  Owner owner_;
  ClipPtr dot_ = Clip::create(library_, "dot", "dot");
};

struct EasingPoint {
  Easing easing;
  Millis at;
  double expected;  // x of a tween from 0 to 100 over 400 ms
};

class EasingTest : public TweensTest, public ::testing::WithParamInterface<EasingPoint> {};

// The sample times are multiples of the 20 ms frame, so x is fresh when read. For the first row p
// = 100 / 400 = 0.25, and 1 - 0.75^2 = 0.4375 gives x = 43.75.
TEST_P(EasingTest, FollowsItsCurveOnDisplayedFrames) {
  const auto [easing, at, expected] = GetParam();
  // Durations are given in seconds and the player's clock in milliseconds: 0.4 here is the 400 of
  // the table.
  tweens_.to(owner_, dot_, TweenProperty::X, 100, 0.4, easing);
  player_.advance(at);
  EXPECT_NEAR(dot_->x(), expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EasingTest,
    ::testing::Values(
        // quadratic ease-out: 1 - (1 - p)^2, fast first
        EasingPoint{Easing::QuadraticOut, 100, 43.75}, EasingPoint{Easing::QuadraticOut, 200, 75},
        EasingPoint{Easing::QuadraticOut, 300, 93.75},
        // sine ease-in: 1 - cos(p * pi / 2), slow first
        EasingPoint{Easing::SineIn, 100, 100 * (1 - std::cos(std::numbers::pi / 8))},
        EasingPoint{Easing::SineIn, 200, 100 * (1 - std::cos(std::numbers::pi / 4))},
        EasingPoint{Easing::SineIn, 300, 100 * (1 - std::cos(3 * std::numbers::pi / 8))},
        // both arrive exactly
        EasingPoint{Easing::QuadraticOut, 400, 100}, EasingPoint{Easing::SineIn, 400, 100}));

TEST_F(TweensTest, MovesFromWhereTheClipStands) {
  dot_->setY(-50);
  // No easing is passed, so the 0.75 expected at half time also pins the default to the quadratic
  // ease-out: y = -50 + 75 = 25.
  tweens_.to(owner_, dot_, TweenProperty::Y, 50, 0.4);
  player_.advance(200);
  EXPECT_DOUBLE_EQ(dot_->y(), -50 + 100 * 0.75);
  EXPECT_DOUBLE_EQ(dot_->x(), 0) << "only the tweened property moves";
}

TEST_F(TweensTest, CompletesOnceExactlyAtStartPlusDuration) {
  // A duration that is not a whole number of frames: the end does not wait for a frame.
  player_.advance(7);
  int completions = 0;
  tweens_.to(owner_, dot_, TweenProperty::X, 30, 0.25, Easing::QuadraticOut,
             [&] { ++completions; });
  // Started at 7 ms, the tween is due at 7 + 250 = 257, between the frames at 240 and 260. This
  // step stops at 256, one millisecond short, and the next must complete it without waiting for
  // 260.
  player_.advance(249);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(dot_->x(), 30);
  EXPECT_TRUE(tweens_.running(*dot_, TweenProperty::X));
  player_.advance(1);
  EXPECT_EQ(completions, 1);
  EXPECT_DOUBLE_EQ(dot_->x(), 30);
  EXPECT_FALSE(tweens_.running(*dot_, TweenProperty::X));
  player_.advance(1000);
  EXPECT_EQ(completions, 1);
  EXPECT_DOUBLE_EQ(dot_->x(), 30);
}

TEST_F(TweensTest, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
  bool firstDone = false, secondDone = false;
  tweens_.to(owner_, dot_, TweenProperty::X, 100, 0.4, Easing::QuadraticOut,
             [&] { firstDone = true; });
  player_.advance(200);
  const double halfway = dot_->x();
  // The second tween sets out from x = 75, where the first had got to, and ends at 400 ms, just
  // when the first would have. Both callbacks would be due at that moment, so the flags show which
  // tween survived.
  tweens_.to(owner_, dot_, TweenProperty::X, -100, 0.2, Easing::QuadraticOut,
             [&] { secondDone = true; });
  player_.advance(200);
  EXPECT_FALSE(firstDone) << "the replaced tween's callback never runs";
  EXPECT_TRUE(secondDone);
  EXPECT_DOUBLE_EQ(dot_->x(), -100);
  player_.advance(400);
  EXPECT_FALSE(firstDone);
  EXPECT_GT(halfway, 0);
}

// A running tween is told apart by its clip and its property together. Were either left out, one
// of these three would replace another and done would stop short of 3.
TEST_F(TweensTest, TweensOfTheOtherPropertyOrAnotherClipRunSideBySide) {
  ClipPtr other = Clip::create(library_, "dot", "other");
  int done = 0;
  tweens_.to(owner_, dot_, TweenProperty::X, 10, 0.1, Easing::QuadraticOut, [&] { ++done; });
  tweens_.to(owner_, dot_, TweenProperty::Y, 20, 0.1, Easing::QuadraticOut, [&] { ++done; });
  tweens_.to(owner_, other, TweenProperty::X, 30, 0.1, Easing::QuadraticOut, [&] { ++done; });
  player_.advance(100);
  EXPECT_EQ(done, 3);
  EXPECT_DOUBLE_EQ(dot_->x(), 10);
  EXPECT_DOUBLE_EQ(dot_->y(), 20);
  EXPECT_DOUBLE_EQ(other->x(), 30);
}

TEST_F(TweensTest, ADroppedOwnerStopsItsTweensWhereTheyAreWithoutCallbacks) {
  Owner level;
  bool done = false;
  tweens_.to(level, dot_, TweenProperty::X, 100, 0.4, Easing::QuadraticOut, [&] { done = true; });
  player_.advance(200);
  const double where = dot_->x();
  // The tween belongs to this separate owner, not to the fixture's, so dropping it freezes x at
  // the 75 reached after 200 ms.
  level.drop();
  player_.advance(400);
  EXPECT_FALSE(done);
  EXPECT_DOUBLE_EQ(dot_->x(), where);
  EXPECT_FALSE(tweens_.running(*dot_, TweenProperty::X));
}

TEST_F(TweensTest, CancelStopsWithoutTheCallback) {
  bool done = false;
  tweens_.to(owner_, dot_, TweenProperty::Y, 100, 0.4, Easing::SineIn, [&] { done = true; });
  player_.advance(100);
  tweens_.cancel(*dot_, TweenProperty::Y);
  const double where = dot_->y();
  player_.advance(400);
  EXPECT_FALSE(done);
  EXPECT_DOUBLE_EQ(dot_->y(), where);
}

TEST_F(TweensTest, TheCallbackMayStartTheNextTweenOfTheSameClip) {
  int legs = 0;
  tweens_.to(owner_, dot_, TweenProperty::X, 50, 0.2, Easing::QuadraticOut, [&] {
    ++legs;
    // The new tween takes the same clip and property as the one just ending. If the finished tween
    // were cleared away after its callback instead of before, this one would go with it and legs
    // would stay at 1.
    tweens_.to(owner_, dot_, TweenProperty::X, 0, 0.2, Easing::QuadraticOut, [&] { ++legs; });
  });
  player_.advance(200);
  EXPECT_EQ(legs, 1);
  EXPECT_TRUE(tweens_.running(*dot_, TweenProperty::X));
  player_.advance(200);
  EXPECT_EQ(legs, 2);
  EXPECT_DOUBLE_EQ(dot_->x(), 0);
}

TEST_F(TweensTest, AZeroDurationArrivesWithTheNextSettle) {
  bool done = false;
  tweens_.to(owner_, dot_, TweenProperty::X, 12, 0, Easing::QuadraticOut, [&] { done = true; });
  EXPECT_FALSE(done) << "no callback from inside the call that started it";
  // Even with no time to wait, completion is put off until the player next runs, so a caller can
  // finish its own work after to() before the callback is heard.
  player_.settle();
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(dot_->x(), 12);
}

TEST_F(TweensTest, AClipThatIsGoneEndsItsTweenQuietly) {
  bool done = false;
  tweens_.to(owner_, dot_, TweenProperty::X, 100, 0.4, Easing::QuadraticOut, [&] { done = true; });
  // This was the test's only reference to the clip. A tween that kept the clip alive would run to
  // its end at 400 ms and set done.
  dot_.reset();
  player_.advance(500);
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace vantor
