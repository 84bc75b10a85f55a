/*
 * Turns SDL events into pointer calls on the stage, and key codes into phone keys. Mouse and touch
 * share one pointer: whichever presses first holds it until its release, and presses from the
 * other are swallowed meanwhile. The mouse position is also kept for hover, apart from who holds
 * the pointer.
 */
#include "platform/backends/sdl/window/input_mapping.h"

#include "platform/backends/sdl/render/exact_fit.h"

namespace vantor::sdl {

bool PointerInput::handle(const SDL_Event& event, Stage& stage, int windowWidth, int windowHeight) {
  const ExactFit fit{stage.width(), stage.height(), windowWidth, windowHeight};
  // SDL gives finger positions as fractions of the window, so they scale straight to stage units
  // without the fit: 0.5 on a stage 800 wide is 400.
  const auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
    return Point{static_cast<double>(f.x) * stage.width(),
                 static_cast<double>(f.y) * stage.height()};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return false;
      if (finger_ || mouseDown_) return true;
      mouseDown_ = true;
      hover_ = fit.toStage(event.button.x, event.button.y);
      stage.pointerDown(*hover_);
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      hover_ = fit.toStage(event.motion.x, event.motion.y);
      // While a finger holds the pointer, the mouse updates only the hover position.
      if (!finger_) stage.pointerMove(*hover_);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return false;
      // The release of a press that was swallowed above must not reach the stage as an unmatched
      // up.
      if (!mouseDown_) return true;
      mouseDown_ = false;
      hover_ = fit.toStage(event.button.x, event.button.y);
      stage.pointerUp(*hover_);
      return true;
    case SDL_FINGERDOWN:
      if (finger_ || mouseDown_) return true;
      finger_ = event.tfinger.fingerId;
      stage.pointerDown(fingerPoint(event.tfinger));
      return true;
    case SDL_FINGERMOTION:
      if (finger_ && *finger_ == event.tfinger.fingerId)
        stage.pointerMove(fingerPoint(event.tfinger));
      return true;
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != event.tfinger.fingerId) return true;
      finger_.reset();
      stage.pointerUp(fingerPoint(event.tfinger));
      return true;
    case SDL_WINDOWEVENT:
      // Forgets the hover position, yet the event still counts as no pointer input; a held button
      // stays held.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) hover_.reset();
      return false;
    default:
      return false;
  }
}

std::optional<Key> phoneKeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_F1:
    case SDLK_MENU:
      return Key::Menu;
    case SDLK_F3:
    case SDLK_AC_SEARCH:
      return Key::Search;
    case SDLK_h:
      return Key::Spots;
    default:
      return std::nullopt;
  }
}

}  // namespace vantor::sdl
