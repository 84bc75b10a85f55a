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
#include <string>
#include <vector>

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
  // Appends another set (a layer's requirements are often built from smaller ones).
  Requirements& add(const Requirements& other);

  // Every fault, each naming the art file, the symbol and what is missing; empty when all hold.
  std::vector<std::string> check(const SymbolLibrary& library) const;
  std::size_t count() const { return items_.size(); }

 private:
  struct Item {
    enum class Kind { Labels, LabelAt, Child, ChildEveryFrame, Frames, FramesAtLeast, Sound };
    Kind kind;
    std::string path;
    std::vector<std::string> names;
    int number = 0;
  };
  std::vector<Item> items_;
};

}  // namespace vantor::art
