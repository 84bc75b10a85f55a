#pragma once
// A hotspot with a puzzle close-up, built from hand-made art: the hotspot clip "m" + n with its
// zoom view on "a2", holding the inner clip "m" + n + "_1" with `clickmc` and the puzzle's
// pieces. The scene opens and closes the zoom view, presses the down arrow and taps pieces
// through the stage, so the input lock really keeps taps out.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fake_host.h"
#include "platform/display/player.h"
#include "platform/services/clock_tweens.h"
#include "puzzles/inner_clip_scripts.h"

namespace vantor::testing {

// The inner clip's timeline: its labels, where `clickmc` and the pieces stand, and how many
// frames each piece has.
struct InnerArt {
  std::vector<std::pair<std::string, int>> labels;
  int frames = 1;
  int clickAreaFrame = 1;  // 0: no `clickmc`
  int piecesFrame = 2;
  std::string piecePrefix;
  int firstPiece = 1;
  int lastPiece = 1;
  std::function<int(int piece)> pieceFrames;
};

// The usual close-up: closed face "a1", puzzle face "a2", an opening animation of ten frames
// from "a3", the open state "a4", and two more labels for what a level does afterwards.
InnerArt puzzleBehindClosedFace(std::string prefix, int first, int last,
                                std::function<int(int)> pieceFrames);
// Keys on the closed face "a1", an opening animation from "a2", the open state "a3".
InnerArt piecesOnClosedFace(std::string prefix, int first, int last,
                            std::function<int(int)> pieceFrames);

class PuzzleScene {
 public:
  using Attach = std::function<void(PuzzleHost& host, const ClipPtr& inner)>;

  PuzzleScene(int hotspot, const InnerArt& art, Attach attach);

  ClipPtr inner() const { return hotspot_->child(innerName_); }
  ClipPtr piece(int k) const;
  ClipPtr clickArea() const;
  std::string innerLabel() const;
  std::vector<int> pieceFrames() const;

  void openZoom() { hotspot_->gotoAndStop("a2"); }
  // Closes the zoom view whatever the lock says, as a room change or the level going would.
  void closeZoom() { hotspot_->gotoAndStop("a1"); }
  // The down arrow of the level bar: steps back from a sub-view, or closes the zoom view.
  // Locked input keeps it from being pressed; returns whether it was.
  bool pressDownArrow();
  void tap(const Clip& target);
  // A piece or `clickmc` that is not on the stage is a test failure, not a crash.
  void tapPiece(int k);
  void tapClickArea();
  // The closed face's tap, then the puzzle face; for a close-up that opens on its puzzle face,
  // only the opening.
  void openPuzzleFace();
  // What the down arrow goes back to from the puzzle face: the closed face, or nothing when the
  // close-up opened on its puzzle face (the arrow leaves it).
  ClipPtr puzzleFaceDownClip() const { return opensOnPuzzleFace ? nullptr : inner(); }

  // The down arrow from the puzzle face and back to it, which sets the pieces up afresh: back to
  // the closed face and its tap, or out of the zoom view and in again.
  void leaveAndReturnToPuzzleFace();

  bool opensOnPuzzleFace = false;  // set from the instance by the scene's builder
  void advance(Millis ms) { player.advance(ms); }
  // Long enough for any response, opening delay and animation to run out.
  void settle() { player.advance(1000); }

 private:
  SymbolLibrary library_;

 public:
  Player player;
  ClockTweens tweens;

 private:
  ClipPtr main_;
  ClipPtr hotspot_;
  std::string innerName_;
  InnerArt art_;

 public:
  FakeHost host;
};

// A level's open state for puzzles whose level writes it: stop on `label` and let go of the lock.
InnerClipScripts levelOpenState(PuzzleHost& host, const ClipPtr& inner, std::string label = "a4");

}  // namespace vantor::testing
