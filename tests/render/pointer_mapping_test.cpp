// Exact fit: the stage stretched to the window in both directions, and the pointer mapped back.
#include <gtest/gtest.h>

#include "platform/backends/sdl/render/exact_fit.h"
#include "platform/backends/sdl/window/input_mapping.h"
#include "render_library.h"

namespace vantor {
namespace {

TEST(ExactFitTest, WindowPixelsMapToStageUnitsInBothDirections) {
  struct Case {
    int windowW, windowH;
    double px, py;
    double stageX, stageY;
  };
  // Each axis is scaled by itself: the stage coordinate is the pixel times the stage side over the
  // window side. At 1280 x 720 the scales are 1.6 and 1.5, so pixel 640, 360 gives 400, 240. The
  // last row is stretched 3 x 2.25: 600 / 3 = 200 and 1080 / 2.25 = 480.
  const Case cases[] = {
      {800, 480, 0, 0, 0, 0},
      {800, 480, 400, 240, 400, 240},
      {1600, 960, 800, 480, 400, 240},
      {1280, 720, 640, 360, 400, 240},
      {1280, 720, 1280, 0, 800, 0},
      {400, 480, 200, 120, 400, 120},  // squeezed sideways
      {2400, 1080, 600, 1080, 200, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
    const ExactFit fit{800, 480, c.windowW, c.windowH};
    const Point p = fit.toStage(c.px, c.py);
    EXPECT_DOUBLE_EQ(p.x, c.stageX);
    EXPECT_DOUBLE_EQ(p.y, c.stageY);
  }
}

TEST(ExactFitTest, StageRectsLandOnTouchingPixelEdges) {
  const ExactFit fit{800, 480, 1280, 720};  // 1.6 x 1.5
  // The shared edge lies at 33.3 * 1.6 = 53.28 pixels, and both rectangles have to bring it to the
  // same whole pixel. Rounding a width by itself, instead of the two edges, could leave a gap or a
  // column drawn twice.
  const PixelRect a = fit.toOutput(Rect{0, 0, 33.3, 10});
  const PixelRect b = fit.toOutput(Rect{33.3, 0, 33.3, 10});
  EXPECT_EQ(a.x + a.w, b.x);  // no seam, no overlap
  const PixelRect whole = fit.toOutput(Rect{0, 0, 800, 480});
  EXPECT_EQ(whole.w, 1280);
  EXPECT_EQ(whole.h, 720);
  // One number has to serve both axes: of 1.6 and 1.5 the larger is expected.
  EXPECT_DOUBLE_EQ(fit.rasterScale(), 1.6);
}

// The window's events reach the stage as presses, moves and releases at stage coordinates.
class PointerInputTest : public ::testing::Test {
 protected:
  // The button covers 400 to 500 across and 200 to 300 down, so the tests aim inside that area.
  // Press keeps the event's stage position, while Tap is only counted.
  PointerInputTest() {
    testing::addRect(lib, "Button", 100, 100, 0xff0000);
    ClipPtr button = Clip::create(lib, "Button", "button");
    button->setPosition(400, 200);
    button->addListener(MouseEventType::Press, owner, "p",
                        [&](const MouseEvent& e) { presses.push_back(e.stagePos); });
    button->addListener(MouseEventType::Tap, owner, "t", [&](const MouseEvent&) { ++taps; });
    stage.root().addChild(button);
  }

  // The position is in window pixels. SDL_TOUCH_MOUSEID in which marks a mouse event that SDL made
  // out of a touch; the default 0 stands for an ordinary mouse.
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // SDL gives a touch position as fractions of the window, from 0 to 1, not as pixels.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  SymbolLibrary lib;
  Stage stage{lib};
  Owner owner;
  sdl::PointerInput input;
  std::vector<Point> presses;
  int taps = 0;
};

TEST_F(PointerInputTest, AClickInABigWindowTapsTheButtonAtStageCoordinates) {
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 900, 625), stage, 1600, 1200);  // 2 x 2.5
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 900, 625), stage, 1600, 1200);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_DOUBLE_EQ(presses[0].x, 450);
  EXPECT_DOUBLE_EQ(presses[0].y, 250);
  EXPECT_EQ(taps, 1);
}

TEST_F(PointerInputTest, ATouchUsesNormalisedCoordinatesAndTheMadeUpMouseIsIgnored) {
  // Half of 1280 is pixel 640, and 640 / 1.6 = 400. The mouse events repeat the same spot in
  // between, so hearing them too would put a second press in the list.
  input.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), stage, 1280, 720);
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID), stage, 1280, 720);
  input.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.5f), stage, 1280, 720);
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID), stage, 1280, 720);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_NEAR(presses[0].x, 400, 1e-3);
  EXPECT_NEAR(presses[0].y, 240, 1e-3);
  EXPECT_EQ(taps, 1);
}

TEST_F(PointerInputTest, OnlyTheFirstFingerIsThePointer) {
  // 0.55 of 800 is 440, inside the button. Finger 2 lands at 80, 48 and moves to 720, 432, yet the
  // pointer has to stay at 440, and stay down until finger 1 lifts.
  input.handle(finger(SDL_FINGERDOWN, 1, 0.55f, 0.5f), stage, 800, 480);
  input.handle(finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), stage, 800, 480);
  input.handle(finger(SDL_FINGERMOTION, 2, 0.9f, 0.9f), stage, 800, 480);
  EXPECT_NEAR(stage.pointer().x, 440, 1e-3);
  input.handle(finger(SDL_FINGERUP, 2, 0.9f, 0.9f), stage, 800, 480);
  EXPECT_TRUE(stage.pointerIsDown());
  input.handle(finger(SDL_FINGERUP, 1, 0.55f, 0.5f), stage, 800, 480);
  EXPECT_FALSE(stage.pointerIsDown());
  EXPECT_EQ(presses.size(), 1u);
  EXPECT_EQ(taps, 1);
}

TEST(PhoneKeysTest, DesktopKeysStandForThePhoneKeys) {
  EXPECT_EQ(sdl::phoneKeyFor(SDLK_ESCAPE), Key::Back);
  EXPECT_EQ(sdl::phoneKeyFor(SDLK_BACKSPACE), Key::Back);
  EXPECT_EQ(sdl::phoneKeyFor(SDLK_AC_BACK), Key::Back);
  EXPECT_EQ(sdl::phoneKeyFor(SDLK_F1), Key::Menu);
  EXPECT_EQ(sdl::phoneKeyFor(SDLK_F3), Key::Search);
  EXPECT_EQ(sdl::phoneKeyFor(SDLK_h), Key::Spots);
  // A key without a phone counterpart gives an empty optional, which cannot be mistaken for a key
  // whose value is 0.
  EXPECT_EQ(sdl::phoneKeyFor(SDLK_a), std::nullopt);
}

}  // namespace
}  // namespace vantor
