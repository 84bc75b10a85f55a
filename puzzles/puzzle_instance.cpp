/*
 * Hands a puzzle to the attach function of its mechanic, chosen by the pointer type that the
 * variant holds.
 */
#include "puzzles/puzzle_instance.h"

namespace vantor {

void attachPuzzle(PuzzleHost& host, const ClipPtr& inner, const PuzzleInstance& instance,
                  InnerClipScripts levelScripts) {
  struct Attach {
    PuzzleHost& host;
    const ClipPtr& inner;
    // A reference, so the one overload that runs can move the scripts out although its operator is
    // const.
    InnerClipScripts& scripts;

    void operator()(const TileSwapInstance* p) const {
      attachTileSwap(host, inner, *p, std::move(scripts));
    }
    void operator()(const OrderedPressInstance* p) const {
      attachOrderedPress(host, inner, *p, std::move(scripts));
    }
    void operator()(const CyclingDialInstance* p) const {
      attachCyclingDials(host, inner, *p, std::move(scripts));
    }
    void operator()(const NumberWheelInstance* p) const {
      attachNumberWheels(host, inner, *p, std::move(scripts));
    }
  };
  // A mechanic added to the variant without an overload here fails to compile.
  std::visit(Attach{host, inner, levelScripts}, instance);
}

}  // namespace vantor
