/*
 * Runs the wheels from the first tap to the solved state. The attach function builds one shared
 * puzzle object, which the callbacks given to `attachFacedPuzzle` keep alive. Each tap turns one
 * wheel and then compares them all with their targets; a full match leads through a locked delay
 * to "a3", and the success script records the solution.
 */
#include "puzzles/number_wheels.h"

#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/display/motion.h"
#include "platform/display/pointer_handlers.h"
#include "puzzles/delayed_step.h"

namespace vantor {
namespace {

// Must be owned by a `shared_ptr`: the tap handlers reach it through `weak_from_this()`, which
// would otherwise be empty and leave the wheels dead.
class NumberWheels : public std::enable_shared_from_this<NumberWheels> {
 public:
  NumberWheels(PuzzleHost& host, const ClipPtr& inner, const NumberWheelInstance& data)
      : host_(host), inner_(inner), data_(data) {}

  void setUp(Clip& inner);
  void onSuccessLabel();

 private:
  void onWheelTap(Clip& wheel);
  ClipPtr wheel(const Clip& inner, int k) const {
    return puzzlePiece(inner, "c", k, data_.names.wheelTap);
  }

  PuzzleHost& host_;
  std::weak_ptr<Clip> inner_;
  // Copied, but its targets and names are views, so the level's tables must outlive the puzzle.
  NumberWheelInstance data_;
  Rect solvedAt_;  // where the wheels stood when they came right
};

void NumberWheels::setUp(Clip& inner) {
  for (int k = 1; k <= data_.wheelCount(); ++k) {
    const ClipPtr w = wheel(inner, k);
    if (!w) continue;
    w->gotoAndStop(1);
    onTap(*w, host_.owner(), data_.names.wheelTap, [weak = weak_from_this()](Clip& tapped, Point) {
      if (auto self = weak.lock()) self->onWheelTap(tapped);
    });
  }
}

void NumberWheels::onWheelTap(Clip& tapped) {
  const ClipPtr inner = inner_.lock();
  if (!inner) return;
  const int next = tapped.currentFrame() + 1;
  // With 6 positions, frame 3 goes to 4, while frame 6 gives 7 and so goes to 1.
  gotoAndStopShown(tapped, next == data_.positions + 1 ? 1 : next);

  // The wheel has already turned by now. Setting the gate later opens nothing until another tap
  // runs this check.
  if (host_.flag(data_.gateFlag) != 1) return;
  for (int k = 1; k <= data_.wheelCount(); ++k) {
    const ClipPtr w = wheel(*inner, k);
    // A missing wheel counts as a mismatch, although `setUp` merely skips it.
    if (!w || w->currentFrame() != data_.targets[static_cast<std::size_t>(k)]) return;
  }
  // Measured before the clip leaves the puzzle face, for the announcement at the success label.
  solvedAt_ = piecesBounds(*inner, "c", 1, data_.wheelCount());
  for (int k = 1; k <= data_.wheelCount(); ++k)
    if (const ClipPtr w = wheel(*inner, k)) offTap(*w, host_.owner(), data_.names.wheelTap);
  host_.lock();
  afterDelay(host_, inner_, kWheelOpeningMs, [](Clip& clip) { clip.gotoAndPlay("a3"); });
}

void NumberWheels::onSuccessLabel() {
  // The flag is read before it is set, so a solved puzzle is not announced again.
  if (host_.flag(data_.solvedFlag) != 1) host_.announceSolved(solvedAt_);
  host_.setFlag(data_.solvedFlag, 1);
  host_.clearDownClip();
  host_.lock();
}

}  // namespace

void attachNumberWheels(PuzzleHost& host, const ClipPtr& inner, const NumberWheelInstance& instance,
                        InnerClipScripts levelScripts) {
  if (!inner) return;
  // Entry 0 is checked as "a1", entry 3 as "a4"; a missing label is only logged.
  for (std::size_t i = 0; i < instance.names.labelScripts.size(); ++i) {
    const std::string label = "a" + std::to_string(i + 1);
    if (!inner->frameOf(label))
      log::warn(std::string(instance.names.labelScripts[i]) + ": the close-up has no label \"" +
                label + "\"");
  }
  auto puzzle = std::make_shared<NumberWheels>(host, inner, instance);
  attachFacedPuzzle(host, inner,
                    {.solvedFlag = instance.solvedFlag,
                     .closedFaceClick = instance.names.closedFaceClick,
                     .opensOnPuzzleFace = instance.opensOnPuzzleFace,
                     .setUp = [puzzle](Clip& face) { puzzle->setUp(face); },
                     // The opening step plays the clip on from "a3"; this script leaves it playing.
                     .onSuccessLabel = [puzzle] { puzzle->onSuccessLabel(); },
                     .writesOpenState = true,
                     .reveals = {instance.revealedItem}},
                    std::move(levelScripts));
}

}  // namespace vantor
