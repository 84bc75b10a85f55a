#include "levels/level1/level1_puzzles.h"

#include <algorithm>
#include <variant>

#include "puzzles/instances_level1.h"

namespace vantor::level1 {
namespace {

using Instance =
    std::variant<const TileSwapInstance*, const OrderedPressInstance*, const CyclingDialInstance*>;

struct PuzzleOf {
  int hotspot;
  Instance instance;
};

const PuzzleOf kPuzzles[] = {
    {3, &Z_3_CLIP_DIALS},   {4, &Z_4_CLIP_TILES},   {6, &Z6_ORDER},         {8, &Z_8_CLIP_DIALS},
    {9, &Z9_ORDER},         {14, &Z_14_CLIP_TILES}, {18, &Z_18_CLIP_DIALS}, {26, &Z_26_CLIP_DIALS},
    {27, &Z_27_CLIP_DIALS}, {34, &Z34_ORDER},
};

const Instance* instanceOf(int hotspot) {
  for (const PuzzleOf& p : kPuzzles)
    if (p.hotspot == hotspot) return &p.instance;
  return nullptr;
}

std::string str(std::string_view s) {
  return std::string(s);
}

std::string piece(std::string_view prefix, int k) {
  return str(prefix) + std::to_string(k);
}

void addReveals(art::Requirements& req, const std::string& inner, const std::string& label,
                const NumberList& reveals) {
  for (int k : reveals) req.child(inner, "obj" + std::to_string(k) + "_0", {label});
}

// What each mechanic's frame pattern looks like in the art.
struct Shape {
  std::vector<std::string> labels;
  std::string piecesOn;    // the face on which the pieces stand
  bool closedFace = true;  // a `clickmc` on "a1" leads to the pieces
  std::string openLabel;   // where the mechanic lays out its items; empty when the level goes on
  NumberList reveals;
};

Shape shapeOf(const TileSwapInstance& p) {
  Shape s{{"a1", "a2", "a3"}, "a2", true, {}, p.reveals};
  if (p.openState == OpenState::LaysOutItems) s.openLabel = "a4";
  return s;
}

Shape shapeOf(const OrderedPressInstance& p) {
  Shape s;
  s.closedFace = p.keysOn == KeysStandOn::PuzzleFace;
  s.labels = s.closedFace ? std::vector<std::string>{"a1", "a2"} : std::vector<std::string>{"a1"};
  s.piecesOn = s.closedFace ? "a2" : "a1";
  s.labels.push_back(str(p.successLabel));
  if (p.openState == OpenState::LaysOutItems) s.openLabel = str(p.openLabel);
  s.reveals = p.reveals;
  return s;
}

Shape shapeOf(const CyclingDialInstance& p) {
  Shape s{{"a1", "a2", "a3"}, "a2", true, {}, p.reveals};
  if (p.openState == OpenState::LaysOutItems) s.openLabel = "a4";
  return s;
}

Shape shapeOf(const Instance& instance) {
  return std::visit([](const auto* p) { return shapeOf(*p); }, instance);
}

// The pieces by name, each with the frames it must have at least.
std::vector<std::pair<std::string, int>> piecesOf(const TileSwapInstance& p) {
  // A tile shows every picture piece that a position starts with or must end with.
  int pictures = 1;
  for (int f : p.startFrames) pictures = std::max(pictures, f);
  for (int f : p.targetFrames) pictures = std::max(pictures, f);
  std::vector<std::pair<std::string, int>> tiles;
  for (int k = 1; k <= p.tileCount(); ++k) tiles.emplace_back(piece("m", k), pictures);
  return tiles;
}

std::vector<std::pair<std::string, int>> piecesOf(const OrderedPressInstance& p) {
  // A key that answers with its frame has a pressed frame 2; a glowing key needs only one.
  const bool pressedFrame =
      p.response == PressResponse::Frame || p.response == PressResponse::FrameWhenReleased;
  std::vector<std::pair<std::string, int>> keys;
  for (int k = p.firstKey; k <= p.lastKey; ++k)
    keys.emplace_back(piece("c", k), pressedFrame ? 2 : 1);
  return keys;
}

std::vector<std::pair<std::string, int>> piecesOf(const CyclingDialInstance& p) {
  // A dial turns, so it has two frames at least, and it reaches its target.
  std::vector<std::pair<std::string, int>> dials;
  for (int k = 1; k <= p.dialCount(); ++k)
    dials.emplace_back(piece("c", k), std::max(2, p.targetFrames[static_cast<std::size_t>(k)]));
  return dials;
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
          attachCyclingDials(host, inner, *p, std::move(scripts));
      },
      *instance);
}

std::vector<std::string> puzzleLabels(int hotspot) {
  const Instance* instance = instanceOf(hotspot);
  if (!instance) return {};
  Shape shape = shapeOf(*instance);
  if (!shape.openLabel.empty()) shape.labels.push_back(shape.openLabel);
  return shape.labels;
}

void addPuzzleRequirements(art::Requirements& req, int hotspot, const std::string& innerPath) {
  const Instance* instance = instanceOf(hotspot);
  if (!instance) return;
  const Shape shape = shapeOf(*instance);
  if (shape.closedFace) req.child(innerPath, "clickmc", {"a1"});
  const auto pieces = std::visit([](const auto* p) { return piecesOf(*p); }, *instance);
  for (const auto& [name, frames] : pieces) {
    req.child(innerPath, name, {shape.piecesOn});
    req.framesAtLeast(innerPath + "@" + shape.piecesOn + "/" + name, frames);
  }
  if (!shape.openLabel.empty()) addReveals(req, innerPath, shape.openLabel, shape.reveals);
}

}  // namespace vantor::level1
