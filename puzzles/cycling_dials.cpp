/*
 * Runs a puzzle of dials that are turned by taps until they match a list of target frames.
 * attachCyclingDials() hands the puzzle's steps to the shared faced-puzzle code: setUp() resets
 * the dials and hooks their taps, and a tap turns one dial and then runs the check. A match with
 * open gates locks the host and, after a delay, plays "a3", whose script onSuccessLabel() records
 * the solution.
 */
#include "puzzles/cycling_dials.h"

#include <charconv>
#include <memory>

#include "platform/display/motion.h"
#include "platform/display/pointer_handlers.h"
#include "puzzles/delayed_step.h"

namespace vantor {
namespace {

// Must be held by a shared_ptr, since setUp() takes weak_from_this(). The callbacks given to
// attachFacedPuzzle() share ownership, while the tap handlers hold it weakly and do not prolong
// its life.
class CyclingDials : public std::enable_shared_from_this<CyclingDials> {
 public:
  CyclingDials(PuzzleHost& host, const ClipPtr& inner, const CyclingDialInstance& data)
      : host_(host), inner_(inner), data_(data) {}

  void setUp(Clip& inner);
  void onSuccessLabel();

 private:
  void onDialTap(const Clip& tapped);
  void check(Clip& inner);
  bool gatesOpen() const {
    return host_.flag(data_.gateFlag) == 1 &&
           (data_.secondGateFlag == 0 || host_.flag(data_.secondGateFlag) == 1);
  }
  ClipPtr dial(const Clip& inner, int k, std::string_view operation) const {
    return puzzlePiece(inner, "c", k, operation);
  }

  PuzzleHost& host_;
  std::weak_ptr<Clip> inner_;
  CyclingDialInstance data_;
  Rect solvedAt_;  // where the dials stood when they came right
};

void CyclingDials::setUp(Clip& inner) {
  for (int k = 1; k <= data_.dialCount(); ++k) {
    const ClipPtr d = dial(inner, k, data_.names.dialTap);
    if (!d) continue;
    d->gotoAndStop(1);
    onTap(*d, host_.owner(), data_.names.dialTap, [weak = weak_from_this()](Clip& tapped, Point) {
      if (auto self = weak.lock()) self->onDialTap(tapped);
    });
  }
}

void CyclingDials::onDialTap(const Clip& tapped) {
  const ClipPtr inner = inner_.lock();
  if (!inner) return;
  // The dial's number is its name without the leading "c".
  const std::string& name = tapped.name();
  int k = 0;
  // For "c12" the characters after the first give 12; a name with no number there is ignored.
  if (name.size() < 2 ||
      std::from_chars(name.data() + 1, name.data() + name.size(), k).ec != std::errc{})
    return;
  if (const ClipPtr d = dial(*inner, k, data_.names.dialTap))
    gotoAndStopShown(*d, d->currentFrame() < d->totalFrames() ? d->currentFrame() + 1 : 1);
  check(*inner);
}

void CyclingDials::check(Clip& inner) {
  for (int k = 1; k <= data_.dialCount(); ++k) {
    const ClipPtr d = dial(inner, k, data_.names.check);
    // A missing dial counts as unsolved, although setUp() just skips it. A list of four entries
    // means three dials, so k runs from 1 to 3.
    if (!d || d->currentFrame() != data_.targetFrames[static_cast<std::size_t>(k)]) return;
  }
  if (!gatesOpen()) return;
  // Measured while the clip still stands on the dials; onSuccessLabel() needs it only after the
  // jump to "a3".
  solvedAt_ = piecesBounds(inner, "c", 1, data_.dialCount());
  // The dials stay live: the lock and the animation end the puzzle.
  host_.lock();
  afterDelay(host_, inner_, kDialOpeningMs,
             [&host = host_, unlockFirst = data_.opensUnlocked](Clip& clip) {
               // Unlocking comes before the jump, so it cannot undo the lock that onSuccessLabel()
               // takes at "a3".
               if (unlockFirst) host.unlock();
               clip.gotoAndPlay("a3");
             });
}

void CyclingDials::onSuccessLabel() {
  host_.lock();
  // The flag is read before it is set below, so a solution already recorded is not announced
  // again.
  if (host_.flag(data_.solvedFlag) != 1) host_.announceSolved(solvedAt_);
  host_.setFlag(data_.solvedFlag, 1);
  host_.clearDownClip();
  if (data_.usedUpItem != 0) host_.useUpItem(data_.usedUpItem);
}

}  // namespace

void attachCyclingDials(PuzzleHost& host, const ClipPtr& inner, const CyclingDialInstance& instance,
                        InnerClipScripts levelScripts) {
  if (!inner) return;
  auto puzzle = std::make_shared<CyclingDials>(host, inner, instance);
  attachFacedPuzzle(host, inner,
                    {.solvedFlag = instance.solvedFlag,
                     .closedFaceClick = instance.names.closedFaceClick,
                     .opensOnPuzzleFace = instance.opensOnDials,
                     .setUp = [puzzle](Clip& face) { puzzle->setUp(face); },
                     // The opening step plays the clip on from "a3"; this script leaves it playing.
                     .onSuccessLabel = [puzzle] { puzzle->onSuccessLabel(); },
                     .writesOpenState = instance.openState == OpenState::LaysOutItems,
                     .reveals = instance.reveals},
                    std::move(levelScripts));
}

}  // namespace vantor
