/*
 * Builds a small symbol library in memory, puts one hotspot clip on a real player's stage and
 * drives it as a player of the game would. Opening the zoom view creates the inner clip and runs
 * the attach callback on it; closing it takes that clip away, so lookups return null until the
 * next opening. Taps are sent to the stage as pointer events and therefore obey the input lock,
 * while opening and closing the zoom view move the hotspot clip directly and do not. Time passes
 * only when a test advances the player.
 */
#include "puzzle_scene.h"

#include <gtest/gtest.h>

#include <set>

namespace vantor::testing {
namespace {

// Squares of 40 on a grid of 60 leave gaps of 20, so a tap on one piece cannot land on its
// neighbour.
constexpr double kPieceSize = 40;
constexpr double kPieceSpacing = 60;

// Registers a picture and a clip symbol of the same id that shows it. The symbol refers to the
// picture by index, so the picture has to be pushed first; its index is then the new size minus
// one.
void addPicture(SymbolLibrary& lib, const std::string& id, double w, double h, int frames) {
  PictureDef pic;
  pic.id = id;
  pic.width = w;
  pic.height = h;
  lib.pictures.push_back(pic);
  ClipSymbol s;
  s.id = id;
  s.frames = frames;
  s.content.kind = Content::Kind::Picture;
  s.content.picture = static_cast<int>(lib.pictures.size()) - 1;
  lib.symbols[id] = s;
}

// First and last frame are the same, so the child stands on that single frame of its parent.
Placement place(std::string name, std::string symbol, int frame, double x, double y) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.firstFrame = frame;
  p.lastFrame = frame;
  p.base.x = x;
  p.base.y = y;
  return p;
}

// Four tiles in a square, eight in two rows, everything else in one row: any layout will do, as
// long as pieces do not overlap and some tiles slide over both axes.
Point piecePosition(int index, int count) {
  // Integer division gives the row: with four pieces, index 3 lands in column 1, row 1, at (80,
  // 160).
  const int perRow = count == 4 ? 2 : count == 8 ? 4 : 12;
  return {20 + kPieceSpacing * (index % perRow), 100 + kPieceSpacing * (index / perRow)};
}

}  // namespace

InnerArt puzzleBehindClosedFace(std::string prefix, int first, int last,
                                std::function<int(int)> pieceFrames) {
  InnerArt art;
  // "a3" at 3 and "a4" at 13 leave frames 3 to 12 for the ten-frame opening; the last three labels
  // have one frame each.
  art.labels = {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 13}, {"a5", 14}, {"a6", 15}};
  art.frames = 15;
  art.clickAreaFrame = 1;
  art.piecesFrame = 2;
  art.piecePrefix = std::move(prefix);
  art.firstPiece = first;
  art.lastPiece = last;
  art.pieceFrames = std::move(pieceFrames);
  return art;
}

InnerArt piecesOnClosedFace(std::string prefix, int first, int last,
                            std::function<int(int)> pieceFrames) {
  InnerArt art;
  // The opening runs over frames 2 to 11, and the open state is the final frame.
  art.labels = {{"a1", 1}, {"a2", 2}, {"a3", 12}};
  art.frames = 12;
  art.clickAreaFrame = 0;
  art.piecesFrame = 1;
  art.piecePrefix = std::move(prefix);
  art.firstPiece = first;
  art.lastPiece = last;
  art.pieceFrames = std::move(pieceFrames);
  return art;
}

// Members are initialized in the order of their declaration, which the class arranges so that the
// library exists before the player and the host comes last, after all it is given. The player
// receives the library while it is still empty; the symbols are filled in below, before the
// hotspot clip is created from them.
PuzzleScene::PuzzleScene(int hotspot, const InnerArt& art, Attach attach)
    : player(library_),
      tweens(player),
      main_(Clip::createEmpty("main")),
      innerName_("m" + std::to_string(hotspot) + "_1"),
      art_(art),
      host(player, tweens, *main_) {
  addPicture(library_, "ClickArea", 100, 40, 1);
  // Pieces with the same number of frames share one symbol: keys that all have two frames need
  // just "Piece2".
  std::set<int> frameCounts;
  for (int k = art.firstPiece; k <= art.lastPiece; ++k) frameCounts.insert(art.pieceFrames(k));
  for (int frames : frameCounts)
    addPicture(library_, "Piece" + std::to_string(frames), kPieceSize, kPieceSize, frames);

  ClipSymbol innerSymbol;
  innerSymbol.id = "Inner";
  innerSymbol.frames = art.frames;
  for (const auto& [label, frame] : art.labels) innerSymbol.labels.push_back({label, frame});
  if (art.clickAreaFrame > 0)
    innerSymbol.children.push_back(place("clickmc", "ClickArea", art.clickAreaFrame, 600, 400));
  const int count = art.lastPiece - art.firstPiece + 1;
  for (int k = art.firstPiece; k <= art.lastPiece; ++k) {
    const Point at = piecePosition(k - art.firstPiece, count);
    innerSymbol.children.push_back(place(art.piecePrefix + std::to_string(k),
                                         "Piece" + std::to_string(art.pieceFrames(k)),
                                         art.piecesFrame, at.x, at.y));
  }
  library_.symbols["Inner"] = innerSymbol;

  ClipSymbol hotspotSymbol;
  hotspotSymbol.id = "Hotspot";
  hotspotSymbol.frames = 2;
  hotspotSymbol.labels = {{"a1", 1}, {"a2", 2}};
  // The inner clip stands only on the hotspot's frame 2, so it exists just while the zoom view is
  // open.
  hotspotSymbol.children.push_back(place(innerName_, "Inner", 2, 0, 0));
  library_.symbols["Hotspot"] = hotspotSymbol;

  player.stage().root().addChild(main_);
  hotspot_ = Clip::create(library_, "Hotspot", "m" + std::to_string(hotspot));
  main_->addChild(hotspot_);
  // The zoom view's script attaches the inner clip's scripts each time the close-up opens.
  hotspot_->setLabelScript("a2", host.owner(), [this, attach = std::move(attach)] {
    // The callback captures `this`, so the scene must stay at its address; the test builders hand
    // it around by unique_ptr.
    hotspot_->gotoAndStop("a2");
    attach(host, inner());
  });
}

ClipPtr PuzzleScene::piece(int k) const {
  const ClipPtr in = inner();
  return in ? in->child(art_.piecePrefix + std::to_string(k)) : nullptr;
}

ClipPtr PuzzleScene::clickArea() const {
  const ClipPtr in = inner();
  return in ? in->child("clickmc") : nullptr;
}

// "(closed)" is no label of either art, so a test can tell a closed zoom view from any face.
std::string PuzzleScene::innerLabel() const {
  const ClipPtr in = inner();
  return in ? in->currentLabel() : "(closed)";
}

std::vector<int> PuzzleScene::pieceFrames() const {
  std::vector<int> frames;
  for (int k = art_.firstPiece; k <= art_.lastPiece; ++k) {
    const ClipPtr p = piece(k);
    // 0 marks a piece that is not on the stage, as real frames count from 1.
    frames.push_back(p ? p->currentFrame() : 0);
  }
  return frames;
}

bool PuzzleScene::pressDownArrow() {
  if (host.locked()) return false;
  if (ClipPtr sub = host.downClip) {
    // The local copy keeps the clip at hand while the host's is cleared. Clearing comes before the
    // jump so that a down clip set by the "a1" script would not be wiped.
    host.clearDownClip();
    sub->gotoAndStop("a1");
  } else {
    closeZoom();
  }
  return true;
}

void PuzzleScene::tap(const Clip& target) {
  // Presses and releases at the centre of the target's bounds. Whatever lies on top at that point
  // gets the tap.
  const Rect b = target.stageBounds();
  const Point p{b.x + b.w / 2, b.y + b.h / 2};
  player.stage().pointerDown(p);
  player.stage().pointerUp(p);
}

void PuzzleScene::tapPiece(int k) {
  if (const ClipPtr p = piece(k))
    tap(*p);
  else
    ADD_FAILURE() << "no piece " << k << " to tap on " << innerLabel();
}

void PuzzleScene::tapClickArea() {
  if (const ClipPtr area = clickArea())
    tap(*area);
  else
    ADD_FAILURE() << "no clickmc to tap on " << innerLabel();
}

void PuzzleScene::openPuzzleFace() {
  openZoom();
  if (!opensOnPuzzleFace) tapClickArea();
}

void PuzzleScene::leaveAndReturnToPuzzleFace() {
  // Fails when input is still locked; returning here avoids follow-up failures from a face that
  // was never left.
  if (!pressDownArrow()) {
    ADD_FAILURE() << "the down arrow could not be pressed on " << innerLabel();
    return;
  }
  if (opensOnPuzzleFace) {
    EXPECT_EQ(innerLabel(), "(closed)");
    openZoom();
  } else {
    EXPECT_EQ(innerLabel(), "a1");
    tapClickArea();
  }
}

InnerClipScripts levelOpenState(PuzzleHost& host, const ClipPtr& inner, std::string label) {
  // The weak pointer keeps the script from holding the inner clip alive after the zoom view has
  // closed. The lock is released even if the clip is gone.
  return {{label, [&host, weak = std::weak_ptr<Clip>(inner), label] {
             if (const ClipPtr clip = weak.lock()) clip->gotoAndStop(label);
             host.unlock();
           }}};
}

}  // namespace vantor::testing
