#pragma once
// The window's input as the stage sees it: mouse and touch in window pixels become pointer
// presses, moves and releases in stage units (exact fit); keys become the phone's keys. Only the
// first finger down is the pointer, as on the phone in gesture mode; the mouse events SDL makes
// up from touches are ignored so that one touch is one press.
#include <SDL.h>

#include <optional>

#include "platform/display/stage.h"
#include "platform/services/system.h"

namespace vantor::sdl {

class PointerInput {
 public:
  // Feeds one SDL event to the stage; `windowWidth`/`windowHeight` are the window's size in the
  // units of its mouse events. Returns whether it was pointer input.
  bool handle(const SDL_Event& event, Stage& stage, int windowWidth, int windowHeight);
  // Where the mouse was last seen over the window, in stage units (none after it left).
  std::optional<Point> hover() const { return hover_; }

 private:
  std::optional<SDL_FingerID> finger_;
  bool mouseDown_ = false;
  std::optional<Point> hover_;
};

// The phone key a desktop key stands for: Escape and Backspace are back, F1 the menu key and F3
// the search key (Android's own keys map to themselves); H asks to see the places that answer a
// tap.
std::optional<Key> phoneKeyFor(SDL_Keycode key);

}  // namespace vantor::sdl
