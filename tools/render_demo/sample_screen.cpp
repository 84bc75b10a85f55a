/*
 * Builds a symbol library in memory for one crowded 800 x 480 screen, writing its pictures as SVG
 * text on the spot. makeSampleScreen owns one Sequence and hands it to the picture helpers, so
 * adding, dropping or reordering a call to next() changes the colours, sizes and places that
 * follow. addPicture stores a picture together with a symbol that points to it, and at() makes the
 * placement through which a parent clip shows that symbol by name. The main clip collects its
 * children in a local variable and enters the library last.
 */
#include "tools/render_demo/sample_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace vantor::sample {
namespace {

// A fixed sequence, so that every run measures the same screen.
class Sequence {
 public:
  // Returns 0 to below - 1; below must be positive, as zero would divide by zero. The high bits
  // are used because the low bits of such a generator repeat after short periods.
  int next(int below) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(below));
  }

 private:
  std::uint64_t state_ = 0x5eedull;
};

std::string colour(Sequence& seq) {
  // Each channel is 40 to 239, so always two hex digits: seven characters and the terminator fill
  // the buffer exactly.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", 40 + seq.next(200), 40 + seq.next(200),
                40 + seq.next(200));
  return buf;
}

std::string svgOpen(int w, int h) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\">";
}

// Three kinds of picture, like the art's: a rounded plate with a rim, a disc with a highlight,
// and a curved shape with a stroke (mostly transparent around it).
std::string pictureSvg(int kind, int w, int h, Sequence& seq) {
  // Both colours are drawn before the kind is looked at, so each kind takes the same six numbers
  // from the sequence.
  const std::string a = colour(seq), b = colour(seq);
  std::string s = svgOpen(w, h);
  const std::string W = std::to_string(w), H = std::to_string(h);
  if (kind == 0) {
    s += "<rect x=\"0\" y=\"0\" width=\"" + W + "\" height=\"" + H + "\" rx=\"8\" fill=\"" + a +
         "\"/><rect x=\"4\" y=\"4\" width=\"" + std::to_string(w - 8) + "\" height=\"" +
         std::to_string(h - 8) + "\" rx=\"6\" fill=\"none\" stroke=\"" + b +
         "\" stroke-width=\"3\"/>";
  } else if (kind == 1) {
    s += "<ellipse cx=\"" + std::to_string(w / 2) + "\" cy=\"" + std::to_string(h / 2) +
         "\" rx=\"" + std::to_string(w / 2) + "\" ry=\"" + std::to_string(h / 2) + "\" fill=\"" +
         a + "\"/><circle cx=\"" + std::to_string(w / 3) + "\" cy=\"" + std::to_string(h / 3) +
         "\" r=\"" + std::to_string(std::min(w, h) / 8) + "\" fill=\"" + b + "\"/>";
  } else {
    // Both control points lie at y = 0, but the curve only climbs to a quarter of the height: for
    // h = 100 its top is at y = 25.
    s += "<path d=\"M2 " + H + " C " + std::to_string(w / 4) + " 0, " + std::to_string(3 * w / 4) +
         " 0, " + std::to_string(w - 2) + " " + H + " Z\" fill=\"" + a + "\" stroke=\"" + b +
         "\" stroke-width=\"2\"/>";
  }
  return s + "</svg>";
}

// The symbol refers to its picture by index, so lib.pictures must keep its order afterwards. A
// repeated id would replace the earlier symbol while both pictures stay in the list.
int addPicture(SymbolLibrary& lib, const std::string& id, std::string svg, int w, int h) {
  PictureDef p;
  p.id = id;
  p.svg = std::move(svg);
  p.sourceFile = "sample/" + id + ".svg";
  p.width = w;
  p.height = h;
  lib.pictures.push_back(std::move(p));
  ClipSymbol s;
  s.id = id;
  s.content.kind = Content::Kind::Picture;
  s.content.picture = static_cast<int>(lib.pictures.size()) - 1;
  lib.symbols[id] = s;
  return s.content.picture;
}

Placement at(std::string name, std::string symbol, double x, double y) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.base.x = x;
  p.base.y = y;
  return p;
}

}  // namespace

SymbolLibrary makeSampleScreen(int pictures, std::string fontFile) {
  SymbolLibrary lib;
  lib.fontFile = std::move(fontFile);
  Sequence seq;
  ClipSymbol main;
  main.id = "Main";

  addPicture(lib, "Backdrop",
             svgOpen(800, 480) +
                 "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
                 "<stop offset=\"0%\" stop-color=\"#1b2a41\"/><stop offset=\"100%\" "
                 "stop-color=\"#324a5f\"/></linearGradient></defs>"
                 "<rect x=\"0\" y=\"0\" width=\"800\" height=\"480\" fill=\"url(#g)\"/></svg>",
             800, 480);
  main.children.push_back(at("backdrop", "Backdrop", 0, 0));
  // Counts pictures, not placements or symbols. The backdrop is added whatever the argument, and
  // the two text fields are not counted. With 150: 1 backdrop, 8 panels, 4 movers, 136 items and 1
  // tile.
  int made = 1;

  for (int i = 0; i < 8 && made < pictures; ++i, ++made) {
    const std::string id = "Panel" + std::to_string(i);
    addPicture(lib, id, pictureSvg(0, 300, 200, seq), 300, 200);
    // Four columns and two rows: panel 5 lands at x = 180, y = 230. Columns are 160 apart but
    // panels 300 wide, so neighbours overlap.
    main.children.push_back(at(id, id, 20 + (i % 4) * 160, 30 + (i / 4) * 200));
  }

  // Movers: a clip that plays on its own, sliding its picture to and fro.
  for (int i = 0; i < 4 && made < pictures; ++i, ++made) {
    const std::string pic = "MoverPicture" + std::to_string(i);
    addPicture(lib, pic, pictureSvg(1, 70, 70, seq), 70, 70);
    ClipSymbol mover;
    mover.id = "Mover" + std::to_string(i);
    mover.frames = 60;
    mover.autoplay = true;
    Placement p = at("ball", pic, 0, 0);
    p.firstFrame = 1;
    p.lastFrame = 60;
    // The first and last keys share x = 0, so the picture ends where it began. The last key needs
    // no tween, having no key after it.
    Keyframe k1;
    k1.frame = 1;
    k1.x = 0.0;
    k1.tweenToNext = true;
    Keyframe k2;
    k2.frame = 30;
    k2.x = 200.0;
    k2.tweenToNext = true;
    Keyframe k3;
    k3.frame = 60;
    k3.x = 0.0;
    p.keys = {k1, k2, k3};
    mover.children.push_back(p);
    lib.symbols[mover.id] = mover;
    main.children.push_back(at("mover" + std::to_string(i), mover.id, 60 + i * 150, 120 + i * 40));
  }

  // Stops one short to leave room for the tile. The tile therefore appears only from 14 pictures
  // up; with 13 the movers have already used the count.
  for (int i = 0; made < pictures - 1; ++i, ++made) {
    // Sides are 60 to 179, so the ranges for the position below stay positive and the whole item
    // lies inside the screen.
    const int w = 60 + seq.next(120), h = 60 + seq.next(120);
    const std::string id = "Item" + std::to_string(i);
    addPicture(lib, id, pictureSvg(i % 3, w, h, seq), w, h);
    main.children.push_back(
        at("item" + std::to_string(i), id, seq.next(800 - w), seq.next(480 - h)));
  }

  // The glowing tile on top: a selected puzzle piece (the caller switches the glow on).
  if (made < pictures) {
    addPicture(lib, "Tile", pictureSvg(0, 80, 80, seq), 80, 80);
    main.children.push_back(at("tile", "Tile", 640, 360));
    ++made;
  }

  ClipSymbol score;
  score.id = "ScoreText";
  score.content.kind = Content::Kind::Text;
  score.content.text = "Score 1250";
  score.content.style = TextStyle{22, 0xffffff, true, TextAlign::Left, 200, 30};
  lib.symbols[score.id] = score;
  main.children.push_back(at("score", "ScoreText", 10, 6));
  ClipSymbol clock;
  clock.id = "ClockText";
  clock.content.kind = Content::Kind::Text;
  clock.content.text = "07:59";
  clock.content.style = TextStyle{22, 0xffe08a, false, TextAlign::Right, 120, 30};
  lib.symbols[clock.id] = clock;
  main.children.push_back(at("clock", "ClockText", 670, 6));

  // Stored only now because this is a copy: children added to the local clip later would not reach
  // the library.
  lib.symbols[main.id] = main;
  return lib;
}

}  // namespace vantor::sample
