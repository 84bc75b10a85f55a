#include "puzzles/puzzle_art_requirements.h"

#include <algorithm>

namespace vantor {
namespace {

std::string numberedName(std::string_view prefix, int k) {
  return std::string(prefix) + std::to_string(k);
}

// A piece by name with the frames it must have: exactly that many, or at least.
struct Piece {
  std::string name;
  int frames = 1;
  bool exact = false;
};

// What a mechanic's frame pattern asks of the inner clip.
struct Needs {
  bool closedFace = true;       // a `clickmc` on "a1" leads to the pieces
  std::string piecesOn = "a2";  // the face on which the pieces stand
  std::vector<Piece> pieces;
  std::string openLabel;  // where the mechanic lays out its items; empty when the level goes on
  std::vector<int> reveals;
};

Needs needsOf(std::string openLabel, std::vector<int> reveals) {
  Needs needs;
  needs.openLabel = std::move(openLabel);
  needs.reveals = std::move(reveals);
  return needs;
}

// Every piece the player taps, and the closed face, is a tap target of the close-up's view.
void tapped(art::Requirements& req, const std::string& innerPath, const std::string& label,
            const std::string& name) {
  req.tapTarget(innerPath + "@" + label + "/" + name, {art::tapView("close-up", innerPath, label)});
}

void add(art::Requirements& req, const std::string& innerPath, const Needs& needs) {
  if (needs.closedFace) {
    req.child(innerPath, "clickmc", {"a1"});
    tapped(req, innerPath, "a1", "clickmc");
  }
  for (const Piece& piece : needs.pieces) {
    req.child(innerPath, piece.name, {needs.piecesOn});
    tapped(req, innerPath, needs.piecesOn, piece.name);
    const std::string path = innerPath + "@" + needs.piecesOn + "/" + piece.name;
    if (piece.exact)
      req.frames(path, piece.frames);
    else
      req.framesAtLeast(path, piece.frames);
  }
  if (needs.openLabel.empty()) return;
  for (int k : needs.reveals) {
    req.child(innerPath, numberedName("obj", k) + "_0", {needs.openLabel});
    tapped(req, innerPath, needs.openLabel, numberedName("obj", k) + "_0");
  }
}

// The open state "a4" when the mechanic writes it.
std::string openLabelOf(OpenState openState, std::string_view label = "a4") {
  return openState == OpenState::LaysOutItems ? std::string(label) : std::string();
}

std::vector<std::string> upToOpenState(std::vector<std::string> labels,
                                       const std::string& openLabel) {
  if (!openLabel.empty()) labels.push_back(openLabel);
  return labels;
}

}  // namespace

void addArtRequirements(art::Requirements& req, const TileSwapInstance& p,
                        const std::string& innerPath) {
  // A tile shows every picture piece that a position starts with or must end with.
  int pictures = 1;
  for (int f : p.startFrames) pictures = std::max(pictures, f);
  for (int f : p.targetFrames) pictures = std::max(pictures, f);
  Needs needs = needsOf(openLabelOf(p.openState), p.reveals.toVector());
  needs.closedFace = !p.opensOnPuzzleFace;
  for (int k = 1; k <= p.tileCount(); ++k) needs.pieces.push_back({numberedName("m", k), pictures});
  add(req, innerPath, needs);
  // Two tiles slide past each other under the lock; a refused partner clears the selection.
  req.lockedStretch(innerPath + ": a swap of two tiles", kTileSwapSeconds * 1000);
  req.lockedStretch(innerPath + ": a selection let go",
                    p.form == TileSwapForm::Hold ? kHoldResetMs : kQuickResetMs);
}

void addArtRequirements(art::Requirements& req, const OrderedPressInstance& p,
                        const std::string& innerPath) {
  // A key that answers with its frame has a pressed frame 2; a glowing key needs only one.
  const bool pressedFrame =
      p.response == PressResponse::Frame || p.response == PressResponse::FrameWhenReleased;
  const bool closedFace = p.keysOn == KeysStandOn::PuzzleFace;
  Needs needs = needsOf(openLabelOf(p.openState, p.openLabel), p.reveals.toVector());
  needs.closedFace = closedFace && !p.opensOnPuzzleFace;
  needs.piecesOn = closedFace ? "a2" : "a1";
  for (int k = p.firstKey; k <= p.lastKey; ++k)
    needs.pieces.push_back({numberedName("c", k), pressedFrame ? 2 : 1});
  add(req, innerPath, needs);
  req.lockedStretch(innerPath + ": a key's answer", static_cast<double>(p.responseMs));
  req.lockedStretch(innerPath + ": the pressed order opening the puzzle",
                    static_cast<double>(kPressSuccessMs), true);
}

void addArtRequirements(art::Requirements& req, const CyclingDialInstance& p,
                        const std::string& innerPath) {
  // A dial turns, so it has two frames at least, and it reaches its target.
  Needs needs = needsOf(openLabelOf(p.openState), p.reveals.toVector());
  needs.closedFace = !p.opensOnDials;
  for (int k = 1; k <= p.dialCount(); ++k)
    needs.pieces.push_back(
        {numberedName("c", k), std::max(2, p.targetFrames[static_cast<std::size_t>(k)])});
  add(req, innerPath, needs);
  req.lockedStretch(innerPath + ": the set dials opening the puzzle",
                    static_cast<double>(kDialOpeningMs), true);
}

void addArtRequirements(art::Requirements& req, const NumberWheelInstance& p,
                        const std::string& innerPath) {
  // A wheel of P positions has a frame per position and the wrap frame P + 1.
  Needs needs = needsOf("a4", {p.revealedItem});
  needs.closedFace = !p.opensOnPuzzleFace;
  for (int k = 1; k <= p.wheelCount(); ++k)
    needs.pieces.push_back({numberedName("c", k), p.positions + 1, true});
  add(req, innerPath, needs);
  req.lockedStretch(innerPath + ": the set wheels opening the puzzle",
                    static_cast<double>(kWheelOpeningMs), true);
}

void addArtRequirements(art::Requirements& req, const PuzzleInstance& instance,
                        const std::string& innerPath) {
  std::visit([&](const auto* p) { addArtRequirements(req, *p, innerPath); }, instance);
}

std::vector<std::string> innerClipLabels(const TileSwapInstance& p) {
  return upToOpenState({"a1", "a2", "a3"}, openLabelOf(p.openState));
}

std::vector<std::string> innerClipLabels(const OrderedPressInstance& p) {
  std::vector<std::string> labels{"a1"};
  if (p.keysOn == KeysStandOn::PuzzleFace) labels.push_back("a2");
  labels.emplace_back(p.successLabel);
  return upToOpenState(std::move(labels), openLabelOf(p.openState, p.openLabel));
}

std::vector<std::string> innerClipLabels(const CyclingDialInstance& p) {
  return upToOpenState({"a1", "a2", "a3"}, openLabelOf(p.openState));
}

std::vector<std::string> innerClipLabels(const NumberWheelInstance&) {
  return {"a1", "a2", "a3", "a4"};
}

std::vector<std::string> innerClipLabels(const PuzzleInstance& instance) {
  return std::visit([](const auto* p) { return innerClipLabels(*p); }, instance);
}

}  // namespace vantor
