#pragma once
// The answer to a tap that nothing takes (an empty spot of a room, a decoration, a hotspot that
// is finished): a small ring opens out at the finger for about 300 ms, drawn over everything,
// with no sound, so that the player sees the tap arrived and that the spot has nothing to give.
// Whatever the tap lands on still gets it first; the ring takes no input and changes nothing.
//
// A tap counts as taken when the pressed clip or one of its ancestors shows the hand cursor or
// listens for presses or taps, judged when the finger goes down (a handler may let go of its
// clip when it runs).
#include <memory>
#include <optional>

#include "platform/art/requirements.h"
#include "platform/core/owner.h"
#include "platform/core/scheduler.h"
#include "platform/display/clip.h"
#include "platform/services/services.h"

namespace vantor {

class TapRipple {
 public:
  static constexpr const char* kSymbol = "Shell.TapRipple";
  static constexpr const char* kName = "tapRipple";  // stage/tapRipple in the runner
  static constexpr Millis kShownMs = 300;

  explicit TapRipple(Services& services);
  ~TapRipple();
  TapRipple(const TapRipple&) = delete;
  TapRipple& operator=(const TapRipple&) = delete;

  void show(Point at);

 private:
  void hide();

  Services& services_;
  Owner owner_;
  std::weak_ptr<Clip> pressed_;  // the press target, when nothing took the press
  ClipPtr clip_;
  std::optional<TimerId> hideTimer_;
};

// What the answers to touches need of the art: the ring and the four sounds.
art::Requirements touchAnswerArtRequirements();

}  // namespace vantor
