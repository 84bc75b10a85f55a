// The window loop on SDL's dummy video driver (no display): events reach the stage and the
// system, an unchanged screen is not drawn again, and closing deactivates before it ends.
#include "platform/backends/sdl/window/window_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "render_library.h"

namespace vantor {
namespace {

class WindowLoopTest : public ::testing::Test {
 protected:
  WindowLoopTest() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    testing::addRect(lib, "Button", 100, 100, 0xff0000);
    button = Clip::create(lib, "Button", "button");
    button->setPosition(350, 190);
    button->addListener(MouseEventType::Tap, owner, "tap", [&](const MouseEvent&) { ++taps; });
    player.stage().root().addChild(button);
    system.onActivate(owner, [&] { events += "activate "; });
    system.onStageActivate(owner, [&] { events += "stage "; });
    system.onDeactivate(owner, [&] { events += "deactivate "; });
    system.onKey(owner, [&](KeyEvent& e) {
      events += "key" + std::to_string(static_cast<int>(e.key)) + " ";
      if (preventKeys) e.preventDefault();
    });
    window = WindowLoop::open(player, system);
  }

  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static void pushWindow(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    push(e);
  }
  static void pushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    push(e);
  }
  static void pushClick(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }

  SymbolLibrary lib;
  Player player{lib};
  LifecycleSystem system{false};
  Owner owner;
  ClipPtr button;
  std::unique_ptr<WindowLoop> window;
  std::string events;
  int taps = 0;
  bool preventKeys = true;
};

TEST_F(WindowLoopTest, AnUnchangedScreenIsDrawnOnce) {
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->step());
  const std::uint64_t first = window->framesDrawn();
  EXPECT_EQ(first, 1u);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(window->step());
  EXPECT_EQ(window->framesDrawn(), first);
  button->setX(351);
  ASSERT_TRUE(window->step());
  EXPECT_EQ(window->framesDrawn(), first + 1);
}

TEST_F(WindowLoopTest, AClickInTheWindowTapsTheButton) {
  ASSERT_TRUE(window);
  pushClick(SDL_MOUSEBUTTONDOWN, 400, 240);  // the window is 800 x 480: stage units
  pushClick(SDL_MOUSEBUTTONUP, 400, 240);
  ASSERT_TRUE(window->step());
  EXPECT_EQ(taps, 1);
}

TEST_F(WindowLoopTest, FocusAndKeysReachTheSystemOnce) {
  ASSERT_TRUE(window);
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindow(SDL_WINDOWEVENT_MINIMIZED);  // already in the background: nothing more
  pushWindow(SDL_WINDOWEVENT_RESTORED);
  pushKey(SDLK_ESCAPE);
  pushKey(SDLK_F1);
  pushKey(SDLK_F3);
  pushKey(SDLK_a);
  ASSERT_TRUE(window->step());
  EXPECT_EQ(events, "deactivate activate stage key0 key1 key2 ");
}

// Letters the desktop gives a meaning (M: the sound switch) reach their hook, not the system;
// the phone's keys still go to the system only, and a letter with Ctrl is no letter.
TEST_F(WindowLoopTest, LetterKeysReachTheirHook) {
  ASSERT_TRUE(window);
  std::string letters;
  window->setLetterKeys([&](char letter) { letters += letter; });
  pushKey(SDLK_m);
  pushKey(SDLK_ESCAPE);
  pushKey(SDLK_x);
  SDL_Event withCtrl{};
  withCtrl.type = SDL_KEYDOWN;
  withCtrl.key.keysym.sym = SDLK_q;
  withCtrl.key.keysym.mod = KMOD_LCTRL;
  push(withCtrl);
  ASSERT_TRUE(window->step());
  EXPECT_EQ(letters, "mx");
  EXPECT_EQ(events, "key0 ");
}

TEST_F(WindowLoopTest, BetweenEventsRunsAfterInputAndAfterTheClock) {
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->step());  // the window's own first events
  int calls = 0;
  window->setBetweenEvents([&] { ++calls; });
  pushClick(SDL_MOUSEBUTTONDOWN, 10, 10);
  ASSERT_TRUE(window->step());
  EXPECT_EQ(calls, 2);
}

TEST_F(WindowLoopTest, ClosingTheWindowDeactivatesAndEnds) {
  ASSERT_TRUE(window);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(window->step());
  EXPECT_EQ(events, "deactivate ");
}

TEST_F(WindowLoopTest, AnUnhandledBackKeyEndsTheGameAsOnThePhone) {
  ASSERT_TRUE(window);
  preventKeys = false;
  pushKey(SDLK_ESCAPE);
  EXPECT_FALSE(window->step());
}

TEST_F(WindowLoopTest, TheGameAskingToExitEndsTheLoop) {
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->step());
  system.exit();
  EXPECT_FALSE(window->step());
}

}  // namespace
}  // namespace vantor
