#include "engine/solved_sparkle.h"

#include <algorithm>

namespace vantor {
namespace {

// The art's burst is about 200 units across; it grows or shrinks with the control, within
// limits that keep it visible over a small key and inside a close-up over a large one.
constexpr double kArtSize = 200;
constexpr double kLeastScale = 0.7, kGreatestScale = 1.8;

}  // namespace

SolvedSparkle::~SolvedSparkle() {
  hide();
}

void SolvedSparkle::show(const Rect& control, bool still) {
  hide();
  const SymbolLibrary& library = stage_.library();
  if (control.empty() || !library.find(kSymbol)) return;  // the art checker names a missing one
  clip_ = Clip::create(library, kSymbol, kName);
  clip_->setMouseEnabled(false);
  clip_->setMouseChildren(false);
  clip_->setPosition(control.x + control.w / 2, control.y + control.h / 2);
  const double scale =
      std::clamp(std::max(control.w, control.h) / kArtSize, kLeastScale, kGreatestScale);
  clip_->setScaleX(scale);
  clip_->setScaleY(scale);
  stage_.root().addChild(clip_);
  if (still && clip_->frameOf(kStillLabel))
    clip_->gotoAndStop(kStillLabel);
  else
    clip_->play();
  hideTimer_ = scheduler_.delay(owner_, kShownMs, [this] {
    hideTimer_.reset();
    hide();
  });
}

void SolvedSparkle::hide() {
  if (hideTimer_) scheduler_.cancel(*hideTimer_);
  hideTimer_.reset();
  if (!clip_) return;
  if (Clip* parent = clip_->parent()) parent->removeChild(*clip_);
  clip_.reset();
}

}  // namespace vantor
