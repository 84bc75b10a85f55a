#include "shell/tap_ripple.h"

#include "platform/core/log.h"

namespace vantor {
namespace {

// Whether something on the way from the pressed clip up to (not including) the stage's root
// answers a press or a tap.
bool taken(const Clip* target, const Clip& root) {
  for (const Clip* c = target; c && c != &root; c = c->parent()) {
    if (c->buttonMode() || c->hasAnyListener(MouseEventType::Tap) ||
        c->hasAnyListener(MouseEventType::Press))
      return true;
  }
  return false;
}

}  // namespace

TapRipple::TapRipple(Services& services) : services_(services) {
  Clip& root = services_.stage().root();
  // The stage's root hears every press and tap last, after whatever was pressed.
  root.addListener(MouseEventType::Press, owner_, "tapRipplePress", [this](const MouseEvent& e) {
    Clip& stageRoot = services_.stage().root();
    pressed_.reset();
    if (!taken(e.target, stageRoot) && e.target) pressed_ = e.target->shared_from_this();
  });
  root.addListener(MouseEventType::Tap, owner_, "tapRippleTap", [this](const MouseEvent& e) {
    const ClipPtr pressed = pressed_.lock();
    pressed_.reset();
    if (pressed && pressed.get() == e.target) show(e.stagePos);
  });
}

TapRipple::~TapRipple() {
  Clip& root = services_.stage().root();
  root.removeListener(MouseEventType::Press, owner_, "tapRipplePress");
  root.removeListener(MouseEventType::Tap, owner_, "tapRippleTap");
  hide();
}

void TapRipple::show(Point at) {
  hide();
  const SymbolLibrary& library = services_.stage().library();
  if (!library.find(kSymbol)) return;  // the art checker names it; the tap just has no ring
  clip_ = Clip::create(library, kSymbol, kName);
  clip_->setMouseEnabled(false);
  clip_->setMouseChildren(false);
  clip_->setPosition(at.x, at.y);
  services_.stage().root().addChild(clip_);
  clip_->play();
  hideTimer_ = services_.scheduler().delay(owner_, kShownMs, [this] {
    hideTimer_.reset();
    hide();
  });
}

void TapRipple::hide() {
  if (hideTimer_) services_.scheduler().cancel(*hideTimer_);
  hideTimer_.reset();
  if (!clip_) return;
  if (Clip* parent = clip_->parent()) parent->removeChild(*clip_);
  clip_.reset();
}

art::Requirements touchAnswerArtRequirements() {
  art::Requirements r;
  r.framesAtLeast(TapRipple::kSymbol, 2);
  for (const char* sound : {"Refuse", "Pickup", "Open", "Solved"}) r.sound(sound);
  return r;
}

}  // namespace vantor
