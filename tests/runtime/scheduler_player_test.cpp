// The game clock: delays, intervals and displayed frames in time order; the per-frame tick
// survives scripts that rearrange the display list under it.
#include <gtest/gtest.h>

#include "platform/display/player.h"
#include "test_library.h"

namespace vantor {
namespace {

using testing::place;
using testing::timeline;

TEST(Scheduler, DelaysAndIntervalsFireAtTheirTimesAndCancelStops) {
  Scheduler s;
  Owner o;
  std::vector<std::pair<Millis, char>> fired;
  s.delay(o, 120, [&] { fired.push_back({s.now(), 'd'}); });
  TimerId iv = s.interval(o, 1000, [&] { fired.push_back({s.now(), 'i'}); });
  s.runUntil(2500);
  s.cancel(iv);
  s.runUntil(5000);
  EXPECT_EQ(fired, (std::vector<std::pair<Millis, char>>{{120, 'd'}, {1000, 'i'}, {2000, 'i'}}));
}

TEST(Scheduler, AnIntervalRestartedInsideItsOwnTickRunsOnTheNewSchedule) {
  Scheduler s;
  Owner o;
  std::vector<Millis> ticks;
  TimerId id = 0;
  std::function<void()> tick = [&] {
    ticks.push_back(s.now());
    if (ticks.size() == 2) {
      s.cancel(id);
      id = s.interval(o, 1000, tick);
    }
  };
  id = s.interval(o, 1000, tick);
  s.runUntil(4000);
  EXPECT_EQ(ticks, (std::vector<Millis>{1000, 2000, 3000, 4000}));
}

TEST(Scheduler, TimersOfADroppedOwnerNeverRun) {
  Scheduler s;
  auto o = std::make_unique<Owner>();
  int n = 0;
  s.interval(*o, 10, [&] { ++n; });
  s.runUntil(25);
  o->drop();
  s.runUntil(100);
  EXPECT_EQ(n, 2);
}

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() {
    lib.frameRate = 10;  // a frame every 100 ms
    lib.symbols["Loop"] = timeline("Loop", 4, {{"a1", 1}, {"a2", 2}});
    ClipSymbol main = timeline("Main", 2, {{"a1", 1}, {"a2", 2}});
    main.children.push_back(place("loop", "Loop", 1, 1));
    main.children.push_back(place("other", "Loop", 1, 2));
    lib.symbols["Main"] = main;
    player = std::make_unique<Player>(lib);
    mainClip = Clip::create(lib, "Main", "main");
    player->stage().root().addChild(mainClip);
  }
  SymbolLibrary lib;
  Owner owner;
  std::unique_ptr<Player> player;
  ClipPtr mainClip;
};

TEST_F(PlayerTest, PlayingClipsAdvanceOneFramePerTickAtTheArtFrameRate) {
  ClipPtr loop = mainClip->child("loop");
  loop->play();
  EXPECT_EQ(player->advance(250), 2);
  EXPECT_EQ(loop->currentFrame(), 3);
  EXPECT_EQ(player->now(), 250);
}

TEST_F(PlayerTest, ATimerDueWithAFrameRunsFirst) {
  std::vector<std::string> order;
  ClipPtr loop = mainClip->child("loop");
  loop->setLabelScript("a2", owner, [&] { order.push_back("frame"); });
  loop->play();
  player->scheduler().delay(owner, 100, [&] { order.push_back("timer"); });
  player->advance(100);
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "frame"}));
}

TEST_F(PlayerTest, AScriptThatSendsItsParentElsewhereDuringTheTickIsSafe) {
  ClipPtr loop = mainClip->child("loop");
  ClipPtr other = mainClip->child("other");
  loop->setLabelScript("a2", owner, [&] { mainClip->gotoAndStop("a2"); });  // removes loop
  loop->play();
  other->play();
  player->advance(100);
  EXPECT_EQ(mainClip->currentFrame(), 2);
  EXPECT_EQ(mainClip->child("loop"), nullptr);
  EXPECT_EQ(other->currentFrame(), 2);  // still on the stage: it moved in the same tick
  player->advance(100);
  EXPECT_EQ(loop->currentFrame(), 2);  // off the stage: it stands still
}

TEST_F(PlayerTest, EnterFrameHandlersRunOncePerDisplayedFrameWhileOnTheStage) {
  int n = 0;
  mainClip->addListener(MouseEventType::EnterFrame, owner, "PAN_ENTER_FUN",
                        [&](const MouseEvent&) { ++n; });
  player->advance(1000);
  EXPECT_EQ(n, 10);
  mainClip->removeListener(MouseEventType::EnterFrame, owner, "PAN_ENTER_FUN");
  player->advance(1000);
  EXPECT_EQ(n, 10);
}

// A frame script run by the tick may attach or remove handlers, add clips or take them away; the
// handlers of the same tick are those of the stage as the script left it. Without scripts,
// playing clips moving on leave every handler running.
TEST_F(PlayerTest, EnterFrameHandlersOfATickAreThoseLeftByItsFrameScripts) {
  struct Case {
    const char* what;
    // Given the main clip, its playing child "loop", the owner and a handler that counts.
    std::function<void(const ClipPtr&, const ClipPtr&, const Owner&, const Handler&)> setUp;
    int runsInTheTick;
  };
  const MouseEventType enter = MouseEventType::EnterFrame;
  // The scripts hold their clips by plain pointers: a clip holding its own parent would never go.
  const std::vector<Case> cases = {
      {"no script",
       [&](const ClipPtr& main, const ClipPtr&, const Owner& o, const Handler& h) {
         main->addListener(enter, o, "f", h);
       },
       1},
      {"a script attaches a handler",
       [&](const ClipPtr& main, const ClipPtr& loop, const Owner& o, const Handler& h) {
         loop->setLabelScript("a2", o,
                              [&, m = main.get(), h] { m->addListener(enter, o, "f", h); });
       },
       1},
      {"a script removes the handler",
       [&](const ClipPtr& main, const ClipPtr& loop, const Owner& o, const Handler& h) {
         main->addListener(enter, o, "f", h);
         loop->setLabelScript("a2", o, [&, m = main.get()] { m->removeListener(enter, o, "f"); });
       },
       0},
      {"a script adds a clip with a handler",
       [&](const ClipPtr& main, const ClipPtr& loop, const Owner& o, const Handler& h) {
         loop->setLabelScript("a2", o, [&, m = main.get(), h] {
           ClipPtr added = Clip::create(lib, "Loop", "added");
           added->addListener(enter, o, "f", h);
           m->addChild(added);
         });
       },
       1},
      {"a script takes away the clip with the handler",
       [&](const ClipPtr& main, const ClipPtr& loop, const Owner& o, const Handler& h) {
         loop->addListener(enter, o, "f", h);
         loop->setLabelScript("a2", o, [m = main.get()] { m->gotoAndStop("a2"); });  // loop leaves
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Owner o;
    Player p(lib);
    ClipPtr main = Clip::create(lib, "Main", "main");
    p.stage().root().addChild(main);
    ClipPtr loop = main->child("loop");
    int runs = 0;
    c.setUp(main, loop, o, [&runs](const MouseEvent&) { ++runs; });
    loop->play();
    main->child("other")->play();
    p.advance(100);
    EXPECT_EQ(runs, c.runsInTheTick);
  }
}

}  // namespace
}  // namespace vantor
