#pragma once
// What the game's code requires of the art: labels, frame numbers, frame counts and child names
// that it sends clips to or looks up. Each layer declares its requirements next to the code that
// relies on them (a function returning Requirements); the art checker and the tests check them
// all against the loaded art, so the two cannot drift apart.
//
// A clip is named by a path from a symbol id. Each further segment is a child's instance name,
// looked up on the frame that the previous segment selects with "@label" or "@frame-number"
// (frame 1 when it selects none):
//   "Main"                               the symbol Main
//   "Main@a1/mainloadmc"                 the child mainloadmc on Main's frame labelled a1
//   "Main@a5/StartGameMc@a1/MainGameMc1" and so on
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/symbol.h"

namespace vantor::art {

class Requirements {
 public:
  // The clip has these labels, in this timeline order (others may stand between them).
  Requirements& labels(std::string path, std::vector<std::string> names);
  // The clip's label stands on exactly this frame.
  Requirements& labelAt(std::string path, std::string label, int frame);
  // The clip holds a child of this name on each of these labels' frames (if none are given, on
  // the frame the path's last segment selects: "Main@a5" looks on a5; frame 1 without one).
  Requirements& child(std::string path, std::string name, std::vector<std::string> onLabels = {});
  // The clip holds a child of this name on every one of its frames.
  Requirements& childOnEveryFrame(std::string path, std::string name);
  // The clip has exactly / at least this many frames.
  Requirements& frames(std::string path, int exact);
  Requirements& framesAtLeast(std::string path, int atLeast);
  // A sound of this name exists.
  Requirements& sound(std::string name);
  // The code taps the clip the path names (standing on the frame its last segment selects). It
  // must exist, and the tap-target check measures it: at least 56 x 56 stage units, and clear
  // of every other target that shares one of its views (the views in which it is live: "room 2",
  // "close-up 14 a1"; a view ending in "*" is live with every view of that prefix). A target the
  // code moves itself (a panel item) is `placedByCode`: its size is checked, not its place.
  struct TapTarget {
    std::string path;
    std::vector<std::string> views;
    bool placedByCode = false;
  };
  Requirements& tapTarget(std::string path, std::vector<std::string> views,
                          bool placedByCode = false);
  const std::vector<TapTarget>& tapTargets() const { return tapTargets_; }

  // The code holds the input lock for `ms` while a control answers or a close-up opens (`what`
  // names it: "Level 1's hotspot 6 keys"). A reward the player watches (a door swinging open,
  // a solved puzzle opening) may take longer; an answer should end within 200 ms, and the
  // art checker's --locks report names each one that does not.
  struct LockedStretch {
    std::string what;
    double ms = 0;
    bool reward = false;
  };
  Requirements& lockedStretch(std::string what, double ms, bool reward = false);
  const std::vector<LockedStretch>& lockedStretches() const { return lockedStretches_; }

  // Appends another set (a layer's requirements are often built from smaller ones).
  Requirements& add(const Requirements& other);

  // Every fault, each naming the art file, the symbol and what is missing; empty when all hold.
  std::vector<std::string> check(const SymbolLibrary& library) const;
  std::size_t count() const { return items_.size() + tapTargets_.size(); }
  // Each requirement as a line of a document: the clip's path, then what it must have
  // ("labels a1, a2, a3, in this order"), in the order they were declared.
  struct Line {
    std::string path;
    std::string what;
  };
  std::vector<Line> describe() const;

 private:
  struct Item {
    enum class Kind { Labels, LabelAt, Child, ChildEveryFrame, Frames, FramesAtLeast, Sound };
    Kind kind;
    std::string path;
    std::vector<std::string> names;
    int number = 0;
  };
  std::vector<Item> items_;
  std::vector<TapTarget> tapTargets_;
  std::vector<LockedStretch> lockedStretches_;
};

// The clip a path names: its symbol, the frame the last segment selects (when it selects one),
// its placement's transform to the path's first symbol, or the fault that stops the way there.
struct ResolvedClip {
  const ClipSymbol* symbol = nullptr;
  std::string fault;
  std::optional<int> selected;
  Transform toRoot;
};
ResolvedClip resolveClipPath(const SymbolLibrary& library, const std::string& path);

// The view that a clip on one of its frames makes, for tap targets: "close-up PATH@a1". The
// view "close-up ROOT*" is then every close-up of the level whose root symbol is ROOT.
inline std::string tapView(const std::string& kind, const std::string& clip,
                           const std::string& label = {}) {
  return kind + " " + clip + (label.empty() ? "" : "@" + label);
}

// A placement's position and scale, and whether it is shown, on a frame of its parent.
Transform placementOn(const Placement& p, int frame);
bool placementShownOn(const Placement& p, int frame);

}  // namespace vantor::art
