#include "levels/level3/level3_puzzles.h"

#include <algorithm>
#include <variant>

#include "puzzles/instances_level3.h"

namespace vantor::level3 {
namespace {

using Instance =
    std::variant<const TileSwapInstance*, const OrderedPressInstance*, const NumberWheelInstance*>;

struct PuzzleOf {
  int hotspot;
  Instance instance;
};

const PuzzleOf kPuzzles[] = {
    {1, &Z_1_CLIP_TILES},    {8, &Z_8_CLIP_WHEELS},   {9, &Z9_ORDER},
    {13, &Z_13_CLIP_WHEELS}, {16, &Z_16_CLIP_WHEELS},
};

const Instance* instanceOf(int hotspot) {
  for (const PuzzleOf& p : kPuzzles)
    if (p.hotspot == hotspot) return &p.instance;
  return nullptr;
}

// What the art holds for a puzzle: its pieces on the puzzle face "a2", each with the frames it
// needs (exactly, or at least), and the items the open state "a4" lays out.
struct Piece {
  std::string name;
  int frames = 1;
  bool exact = false;
};
struct Shape {
  std::vector<Piece> pieces;
  std::vector<int> reveals;
};

Shape shapeOf(const TileSwapInstance& p) {
  // A tile shows every picture piece that a position starts with or must end with.
  int pictures = 1;
  for (int f : p.startFrames) pictures = std::max(pictures, f);
  for (int f : p.targetFrames) pictures = std::max(pictures, f);
  Shape s{{}, p.reveals.toVector()};
  for (int k = 1; k <= p.tileCount(); ++k) s.pieces.push_back({"m" + std::to_string(k), pictures});
  return s;
}

Shape shapeOf(const OrderedPressInstance& p) {
  // The keys answer with the glow; the level writes the open state and lays nothing out.
  Shape s;
  for (int k = p.firstKey; k <= p.lastKey; ++k) s.pieces.push_back({"c" + std::to_string(k), 1});
  return s;
}

Shape shapeOf(const NumberWheelInstance& p) {
  // A wheel of P positions has a frame per position and the wrap frame P + 1.
  Shape s{{}, {p.revealedItem}};
  for (int k = 1; k <= p.wheelCount(); ++k)
    s.pieces.push_back({"c" + std::to_string(k), p.positions + 1, true});
  return s;
}

}  // namespace

bool hasPuzzle(int hotspot) {
  return instanceOf(hotspot) != nullptr;
}

void attachPuzzle(PuzzleHost& host, int hotspot, const ClipPtr& inner, LabelScripts after) {
  const Instance* instance = instanceOf(hotspot);
  if (!instance) return;
  InnerClipScripts scripts = byLabel(std::move(after));
  std::visit(
      [&](const auto* p) {
        using T = std::decay_t<decltype(*p)>;
        if constexpr (std::is_same_v<T, TileSwapInstance>)
          attachTileSwap(host, inner, *p, std::move(scripts));
        else if constexpr (std::is_same_v<T, OrderedPressInstance>)
          attachOrderedPress(host, inner, *p, std::move(scripts));
        else
          attachNumberWheels(host, inner, *p, std::move(scripts));
      },
      *instance);
}

void addPuzzleRequirements(art::Requirements& req, int hotspot, const std::string& innerPath) {
  const Instance* instance = instanceOf(hotspot);
  if (!instance) return;
  const Shape shape = std::visit([](const auto* p) { return shapeOf(*p); }, *instance);
  req.child(innerPath, "clickmc", {"a1"});
  for (const Piece& piece : shape.pieces) {
    req.child(innerPath, piece.name, {"a2"});
    const std::string path = innerPath + "@a2/" + piece.name;
    if (piece.exact)
      req.frames(path, piece.frames);
    else
      req.framesAtLeast(path, piece.frames);
  }
  for (int k : shape.reveals) req.child(innerPath, "obj" + std::to_string(k) + "_0", {"a4"});
}

}  // namespace vantor::level3
