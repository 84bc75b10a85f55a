/*
 * Drives the game with simulated taps and a stepped clock until an item hangs on the finger over
 * an open close-up, then keeps that drag moving frame by frame. create runs playThere once, which
 * chains tap, settle and advance; the first step that fails fills why and the screen is discarded.
 * playThere also sets centre_, the point nextFrame circles, so nextFrame relies on a completed
 * run. The clock is moved here only through advance, which gives the game its turn between events
 * after each step.
 */
#include "bench/runtime/level_screen.h"

#include <cmath>

namespace vantor::bench {
namespace {

constexpr Millis kStep = 10;
constexpr Millis kFlightMs = 600;               // an item's flight into the panel
constexpr Millis kLimitMs = 10000;              // for anything to finish
constexpr double kCircleX = 60, kCircleY = 40;  // the finger's round over the close-up
constexpr double kTurnPerFrame = 0.15;          // radians

Point centreOf(const Clip& clip) {
  const Rect r = clip.stageBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// A clip can be visible itself while an ancestor is hidden, so the whole parent chain is checked.
bool shownOnStage(const Clip& clip) {
  if (!clip.onStage()) return false;
  for (const Clip* c = &clip; c; c = c->parent())
    if (!c->visible()) return false;
  return true;
}

}  // namespace

Level1Screen::Level1Screen(const SymbolLibrary& library) : t_(library), game_(t_.services) {
  t_.system.setAndroid(false);  // the desktop's flow: no adverts to wait for
}

Level1Screen::~Level1Screen() = default;

std::unique_ptr<Level1Screen> Level1Screen::create(const SymbolLibrary& library, std::string& why) {
  std::unique_ptr<Level1Screen> screen(new Level1Screen(library));
  if (!screen->playThere(why)) return nullptr;
  return screen;
}

// Paths starting with "level/" are resolved below the level's root clip, with those six characters
// cut off; others start at the main clip. Null while that root is absent.
ClipPtr Level1Screen::find(const std::string& path) {
  MainClass& main = game_.main();
  if (path.rfind("level/", 0) == 0) {
    ClipPtr root = main.find("StartGameMc/MainGameMc1");
    return root ? root->find(path.substr(6)) : nullptr;
  }
  return main.find(path);
}

// Empty when no level is live, so comparing the result with a number is then false rather than an
// error.
std::optional<double> Level1Screen::field(std::string_view name, int index) {
  LevelObject* level = game_.main().liveLevel();
  return level ? level->probe(name, index) : std::nullopt;
}

void Level1Screen::advance(Millis ms) {
  t_.advance(ms);
  game_.betweenEvents();
}

bool Level1Screen::tap(const std::string& path, std::string& why) {
  ClipPtr clip = find(path);
  if (!clip || !shownOnStage(*clip)) {
    why = "no " + path + " to tap";
    return false;
  }
  const Point p = centreOf(*clip);
  t_.stage().pointerDown(p);
  t_.stage().pointerUp(p);
  game_.betweenEvents();
  return true;
}

// The extra 100 ms at the end run even when input was never locked.
bool Level1Screen::settle(std::string& why) {
  for (Millis waited = 0; game_.main().inputLocked(); waited += kStep) {
    if (waited > kLimitMs) {
      why = "input stays locked";
      return false;
    }
    advance(kStep);
  }
  advance(100);
  return true;
}

bool Level1Screen::playThere(std::string& why) {
  MainClass& main = game_.main();
  game_.start();
  for (Millis waited = 0; main.currentLabel() != "a2"; waited += kStep) {
    if (waited > kLimitMs) {
      why = "the loading screen does not end";
      return false;
    }
    advance(kStep);
  }
  if (!tap("play_btn", why) || !tap("next_btns", why) || !tap("L1", why)) return false;
  // The load panel plays over the new level.
  for (Millis waited = 0; waited <= kLimitMs; waited += kStep) {
    ClipPtr panel = main.find("Loadpan_mc");
    // Running out of time here is not itself a failure: settle follows, and reports input that is
    // still locked.
    if (!main.inputLocked() && (!panel || panel->currentFrame() == 1)) break;
    advance(kStep);
  }
  if (!settle(why) || !tap("level/Play_level", why)) return false;

  // Room a1: hotspot 2's clue opens hotspot 8's dial, whose solution opens the way left; item 3.
  const auto taps = [&](std::initializer_list<const char*> paths) {
    for (const char* path : paths)
      if (!tap(path, why)) return false;
    return true;
  };
  const auto takeFrom = [&](const std::string& closeUp, int item) {
    if (!tap(closeUp + "/obj" + std::to_string(item) + "_0", why)) return false;
    // The flight is given its time before the close-up is left through DownBtn.
    advance(kFlightMs);
    return tap("level/DownBtn", why);
  };
  if (!taps({"level/Clip1/m2", "level/DownBtn", "level/Clip1/m8", "level/Clip1/m8/m8_1/clickmc"}) ||
      !settle(why))
    return false;
  for (int turn = 0; turn < 5; ++turn)
    if (!tap("level/Clip1/m8/m8_1/c1", why)) return false;
  if (!settle(why) || !tap("level/Clip1/m5", why) || !takeFrom("level/Clip1/m5/m5_1", 3))
    return false;

  // Room a3: items 15, 16 and 18, then hotspot 28's close-up.
  if (!taps({"level/LeftBtn", "level/Clip3/m21", "level/Clip3/m21/m21_1/clickmc"}) ||
      !settle(why) || !takeFrom("level/Clip3/m21/m21_1", 15) || !tap("level/Clip3/m22", why) ||
      !takeFrom("level/Clip3/m22/m22_1", 16) || !tap("level/Clip3/m24", why) ||
      !takeFrom("level/Clip3/m24/m24_1", 18) || !tap("level/Clip3/m28", why) || !settle(why))
    return false;

  // Item 16 pressed in the panel and carried over the close-up; the finger stays down.
  ClipPtr item = find("level/PAN_MC/CONT_MC/md16");
  ClipPtr closeUp = find("level/Clip3/m28/m28_1");
  if (!item || !closeUp) {
    why = "no item 16 in the panel or no close-up of hotspot 28";
    return false;
  }
  centre_ = centreOf(*closeUp);
  const Point from = centreOf(*item);
  t_.stage().pointerDown(from);
  for (int i = 1; i <= 10; ++i) {
    const double f = i / 10.0;
    // At i = 10, f is 1 and the finger is at centre_.x + 60, centre_.y. That is the circle's point
    // for angle 0, so the first nextFrame continues without a jump.
    t_.stage().pointerMove(
        {from.x + (centre_.x + kCircleX - from.x) * f, from.y + (centre_.y - from.y) * f});
    toNextFrame();
  }
  // Four items were taken on the way: 3, 15, 16 and 18.
  if (!intact() || field("panelCount") != 4) {
    why = "the game did not reach the drag over hotspot 28's close-up";
    return false;
  }
  return true;
}

bool Level1Screen::intact() {
  return field("PAN_PRESSED") == 1 && field("GME_TOPCOUNT") == 28;
}

void Level1Screen::nextFrame() {
  // At 0.15 radians a frame, one round takes about 42 frames.
  const double turn = static_cast<double>(frames_) * kTurnPerFrame;
  t_.stage().pointerMove(
      {centre_.x + kCircleX * std::cos(turn), centre_.y + kCircleY * std::sin(turn)});
  ++frames_;
  toNextFrame();
}

void Level1Screen::toNextFrame() {
  const Millis now = t_.now();
  // The integer division only estimates the frame number; the loop then steps to the first frame
  // strictly later than now. At 25 frames a second and now = 40, the estimate is 1; if that frame
  // falls at 40 it is passed over, so the clock always moves forward.
  auto next =
      static_cast<std::uint64_t>(now) * static_cast<std::uint64_t>(t_.player.frameRate()) / 1000;
  while (t_.player.frameTime(next) <= now) ++next;
  advance(t_.player.frameTime(next) - now);
}

}  // namespace vantor::bench
