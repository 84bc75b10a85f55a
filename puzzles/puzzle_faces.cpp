/*
 * Builds the label scripts of an inner clip and attaches them as one set under the host's owner.
 * The face and open-state scripts hold the clip weakly and do nothing once it is gone, but they
 * keep a plain reference to the host, which must outlive them. Whether a puzzle is solved is read
 * from the host's flag on every entry, so a solved one skips its faces.
 */
#include "puzzles/puzzle_faces.h"

#include "platform/core/log.h"
#include "platform/display/motion.h"
#include "platform/display/pointer_handlers.h"

namespace vantor {

void addClosedFace(InnerClipScripts& scripts, PuzzleHost& host, const ClipPtr& inner,
                   const ClosedFaceRules& rules) {
  std::weak_ptr<Clip> weakInner = inner;
  scripts["a1"] = [&host, weakInner, rules] {
    const ClipPtr clip = weakInner.lock();
    if (!clip) return;
    if (rules.unlocksFirst) host.unlock();
    if (host.flag(rules.solvedFlag) == 1) {
      clip->gotoAndStop(rules.solvedGoesTo);
      return;
    }
    if (rules.opensOnPuzzleFace) {
      clip->gotoAndStop("a2");
      return;
    }
    clip->gotoAndStop("a1");
    const ClipPtr area = clip->child("clickmc");
    if (!area) {
      log::warn(std::string(rules.clickHandler) + ": the closed face has no clickmc");
      return;
    }
    // The handler keeps its own copies of the name and `opensAt`, since it runs after this script
    // has returned.
    onTap(*area, host.owner(), rules.clickHandler,
          [&host, weakInner, handler = std::string(rules.clickHandler), opensAt = rules.opensAt](
              Clip& tapped, Point at) {
            const ClipPtr clip = weakInner.lock();
            if (!clip) return;
            host.setDownClip(clip);
            // One tap opens the face; the next run of "a1" puts the handler on again.
            offTap(tapped, host.owner(), handler);
            // The point must be stored before the set-up on "a2" consumes it, as a tile swap does
            // to select the tile under the tap.
            if (opensAt) opensAt(at);
            gotoAndStopShown(*clip, "a2");
          });
  };
}

void addPuzzleFace(InnerClipScripts& scripts, PuzzleHost& host, const ClipPtr& inner,
                   int solvedFlag, InnerStep setUp) {
  std::weak_ptr<Clip> weakInner = inner;
  scripts["a2"] = [&host, weakInner, solvedFlag, setUp = std::move(setUp)] {
    const ClipPtr clip = weakInner.lock();
    if (!clip) return;
    if (host.flag(solvedFlag) == 1) {
      clip->gotoAndStop("a4");
      return;
    }
    clip->gotoAndStop("a2");
    setUp(*clip);
  };
}

void addOpenState(InnerClipScripts& scripts, PuzzleHost& host, const ClipPtr& inner,
                  std::string label, const NumberList& reveals) {
  std::weak_ptr<Clip> weakInner = inner;
  scripts[label] = [&host, weakInner, label, reveals] {
    const ClipPtr clip = weakInner.lock();
    if (!clip) return;
    clip->gotoAndStop(label);
    host.unlock();
    if (!reveals.empty()) host.revealItems(clip, reveals.toVector());
  };
}

void attachFacedPuzzle(PuzzleHost& host, const ClipPtr& inner, FacedPuzzle puzzle,
                       InnerClipScripts levelScripts) {
  InnerClipScripts scripts;
  // `solvedGoesTo` keeps its default, so a solved puzzle goes to "a4" from either face.
  addClosedFace(scripts, host, inner,
                {.solvedFlag = puzzle.solvedFlag,
                 .clickHandler = puzzle.closedFaceClick,
                 .opensAt = std::move(puzzle.opensAt),
                 .opensOnPuzzleFace = puzzle.opensOnPuzzleFace});
  addPuzzleFace(scripts, host, inner, puzzle.solvedFlag, std::move(puzzle.setUp));
  scripts["a3"] = std::move(puzzle.onSuccessLabel);
  // Without this script the level's own scripts have to supply "a4", because both faces still send
  // a solved puzzle there.
  if (puzzle.writesOpenState) addOpenState(scripts, host, inner, "a4", puzzle.reveals);
  attachInnerClipScripts(*inner, host.owner(),
                         mergeLevelScripts(std::move(scripts), std::move(levelScripts)));
}

// Prefix "m" and number 3 look up "m3"; a missing piece comes back null, so callers test the
// result.
ClipPtr puzzlePiece(const Clip& inner, std::string_view prefix, int number,
                    std::string_view operation) {
  const std::string name = std::string(prefix) + std::to_string(number);
  ClipPtr piece = inner.child(name);
  if (!piece) log::warn(std::string(operation) + ": no piece \"" + name + "\" in the art");
  return piece;
}

// Missing or hidden pieces are skipped without a warning: for 1 to 3 with "m2" hidden, the result
// joins the bounds of "m1" and "m3".
Rect piecesBounds(const Clip& inner, std::string_view prefix, int first, int last) {
  Rect covered;
  for (int k = first; k <= last; ++k)
    if (const ClipPtr piece = inner.child(std::string(prefix) + std::to_string(k)))
      if (piece->visible()) covered = covered.united(piece->stageBounds());
  return covered;
}

}  // namespace vantor
