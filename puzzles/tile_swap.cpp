#include "puzzles/tile_swap.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/display/pointer_handlers.h"
#include "puzzles/delayed_step.h"

namespace vantor {
namespace {

// The run-time state of one instance while its close-up is shown. Nothing of it is saved: every
// entry of the puzzle face starts again from the start frames.
class TileSwap : public std::enable_shared_from_this<TileSwap> {
 public:
  TileSwap(PuzzleHost& host, const ClipPtr& inner, const TileSwapInstance& data)
      : host_(host), inner_(inner), data_(data) {}

  void setUp(Clip& inner);
  // The tap that opens the puzzle face from the closed one, which draws the same tiles: it
  // counts as a tap on the tile it fell on once the face is set up.
  void openedAt(Point stagePos) { openingTap_ = stagePos; }
  void check(Clip& inner);
  void onSuccessLabel();

 private:
  void onTileTap(Clip& tile);
  void passOnOpeningTap(Clip& inner);
  void rejectAfterHold(Clip& inner);
  void rejectQuickly();
  void startSwap(const ClipPtr& partner);
  void slide(const ClipPtr& tile, double x, double y);
  void onSlideEnd();
  void clearSelection();
  bool permitted(const Clip& first, const Clip& second) const;
  ClipPtr tile(const Clip& inner, int position, std::string_view operation) const {
    return puzzlePiece(inner, "m", position, operation);
  }

  PuzzleHost& host_;
  std::weak_ptr<Clip> inner_;
  TileSwapInstance data_;
  ClipPtr first_;       // the selected tile (..._temp)
  ClipPtr second_;      // its partner while a swap runs (..._secondclip)
  int tapCount_ = 0;    // 1 once a first tile is chosen, 2 once a second tap was examined
  int slidesDone_ = 0;  // tiles of the running swap that have arrived, 0 to 2
  std::optional<Point> openingTap_;
  Rect solvedAt_;  // where the tiles stood when they came right
};

void TileSwap::setUp(Clip& inner) {
  clearSelection();
  tapCount_ = 0;
  for (int k = 1; k <= data_.tileCount(); ++k) {
    const ClipPtr t = tile(inner, k, data_.names.setUp);
    if (!t) continue;
    t->gotoAndStop(data_.startFrames[static_cast<std::size_t>(k)]);
    t->num = k;
    t->dx = t->x();
    t->dy = t->y();
    t->setGlow(std::nullopt);  // no tile is selected, whatever the art kept from an earlier visit
    onTap(*t, host_.owner(), data_.names.tileClick, [weak = weak_from_this()](Clip& tapped, Point) {
      if (auto self = weak.lock()) self->onTileTap(tapped);
    });
  }
  passOnOpeningTap(inner);
}

// A tap strictly inside one tile selects it; one on a seam between tiles (or off them) only
// opened the face.
void TileSwap::passOnOpeningTap(Clip& inner) {
  const std::optional<Point> at = std::exchange(openingTap_, std::nullopt);
  if (!at) return;
  for (int k = 1; k <= data_.tileCount(); ++k) {
    const ClipPtr t = tile(inner, k, data_.names.tileClick);
    if (!t) continue;
    const Rect b = t->stageBounds();
    if (at->x > b.x && at->x < b.x + b.w && at->y > b.y && at->y < b.y + b.h) {
      onTileTap(*t);
      return;
    }
  }
}

bool TileSwap::permitted(const Clip& first, const Clip& second) const {
  const auto position = static_cast<std::size_t>(first.num);
  return position < data_.partners.size() && data_.partners[position].contains(second.num);
}

void TileSwap::onTileTap(Clip& tapped) {
  ++tapCount_;
  ClipPtr t = tapped.shared_from_this();
  if (!first_) {
    first_ = t;
    tapCount_ = 1;
    t->setGlow(host_.glow());
    return;
  }
  if (second_) return;  // a swap is running; the lock keeps such taps away anyway
  if (data_.form == TileSwapForm::Hold) {
    if (t != first_) {
      tapCount_ = 2;
      if (permitted(*first_, *t)) startSwap(t);
      return;
    }
    // The selected tile tapped again straight after it was chosen: let go of it.
    if (tapCount_ == 2) {
      if (const ClipPtr inner = inner_.lock()) rejectAfterHold(*inner);
    }
    return;
  }
  tapCount_ = 2;
  if (permitted(*first_, *t)) {
    startSwap(t);
    return;
  }
  rejectQuickly();
}

void TileSwap::rejectAfterHold(Clip& inner) {
  host_.lock();
  for (int k = 1; k <= data_.tileCount(); ++k)
    if (const ClipPtr t = tile(inner, k, data_.names.tileClick)) t->setGlow(std::nullopt);
  afterDelay(host_, inner_, kHoldResetMs, [self = shared_from_this()](Clip&) {
    self->first_.reset();
    self->host_.unlock();
  });
}

void TileSwap::rejectQuickly() {
  host_.lock();
  afterDelay(host_, inner_, kQuickResetMs, [self = shared_from_this()](Clip&) {
    self->host_.unlock();
    if (self->first_) self->first_->setGlow(std::nullopt);
    self->first_.reset();
  });
}

void TileSwap::startSwap(const ClipPtr& partner) {
  second_ = partner;
  first_->fm = first_->currentFrame();
  second_->fm = second_->currentFrame();
  second_->setGlow(host_.glow());
  host_.lock();
  slidesDone_ = 0;
  slide(first_, second_->dx, second_->dy);
  slide(second_, first_->dx, first_->dy);
}

// A tile slides over both axes; the tween facility moves one property at a time, so each tile
// runs an x and a y tween of the same length, and the y tween, started last, reports the end.
void TileSwap::slide(const ClipPtr& t, double x, double y) {
  Tweens& tweens = host_.tweens();
  tweens.to(host_.owner(), t, TweenProperty::X, x, kTileSwapSeconds);
  tweens.to(host_.owner(), t, TweenProperty::Y, y, kTileSwapSeconds, Easing::QuadraticOut,
            [self = shared_from_this()] { self->onSlideEnd(); });
}

void TileSwap::onSlideEnd() {
  if (++slidesDone_ < 2) return;
  slidesDone_ = 0;
  // The two pictures have slid past each other: the tiles go home and exchange pictures.
  for (const ClipPtr& t : {first_, second_}) {
    host_.tweens().cancel(*t, TweenProperty::X);
    host_.tweens().cancel(*t, TweenProperty::Y);
    t->setPosition(t->dx, t->dy);
    t->setGlow(std::nullopt);
  }
  first_->gotoAndStop(second_->fm);
  second_->gotoAndStop(first_->fm);
  clearSelection();
  runWhileShown(host_, inner_, [this](Clip& inner) {
    host_.unlock();
    check(inner);
  });
}

void TileSwap::clearSelection() {
  first_.reset();
  second_.reset();
  slidesDone_ = 0;
}

void TileSwap::check(Clip& inner) {
  if (host_.flag(data_.gateFlag) != 1) return;
  for (int k = 1; k <= data_.tileCount(); ++k) {
    const ClipPtr t = tile(inner, k, data_.names.check);
    if (!t || t->currentFrame() != data_.targetFrames[static_cast<std::size_t>(k)]) return;
  }
  solvedAt_ = piecesBounds(inner, "m", 1, data_.tileCount());
  if (data_.setsSolvedFlagInCheck) {
    if (host_.flag(data_.solvedFlag) != 1) host_.announceSolved(solvedAt_);
    host_.setFlag(data_.solvedFlag, 1);
  }
  if (data_.successLock == TileSwapSuccessLock::InCheck) host_.lock();
  for (int k = 1; k <= data_.tileCount(); ++k)
    if (const ClipPtr t = tile(inner, k, data_.names.check))
      offTap(*t, host_.owner(), data_.names.tileClick);
  inner.gotoAndPlay("a3");
}

void TileSwap::onSuccessLabel() {
  if (host_.flag(data_.solvedFlag) != 1) host_.announceSolved(solvedAt_);
  host_.setFlag(data_.solvedFlag, 1);
  host_.clearDownClip();
  if (data_.successLock == TileSwapSuccessLock::OnSuccessLabel) host_.lock();
}

}  // namespace

void attachTileSwap(PuzzleHost& host, const ClipPtr& inner, const TileSwapInstance& instance,
                    InnerClipScripts levelScripts) {
  if (!inner) return;
  auto puzzle = std::make_shared<TileSwap>(host, inner, instance);
  std::function<void(Point)> opensAt;
  if (instance.openingTapSelects) opensAt = [puzzle](Point at) { puzzle->openedAt(at); };
  attachFacedPuzzle(host, inner,
                    {.solvedFlag = instance.solvedFlag,
                     .closedFaceClick = instance.names.closedFaceClick,
                     .opensOnPuzzleFace = instance.opensOnPuzzleFace,
                     .setUp = [puzzle](Clip& face) { puzzle->setUp(face); },
                     .opensAt = opensAt,
                     // The check plays the clip on from "a3"; this script leaves it playing.
                     .onSuccessLabel = [puzzle] { puzzle->onSuccessLabel(); },
                     .writesOpenState = instance.openState == OpenState::LaysOutItems,
                     .reveals = instance.reveals},
                    std::move(levelScripts));
}

}  // namespace vantor
