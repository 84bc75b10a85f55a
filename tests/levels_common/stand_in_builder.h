#pragma once
// The building blocks of a level's stand-in art: boxes enough for a finger to reach every
// hotspot, close-up, window, item and puzzle piece that the level's design names, written into
// the art files next to the game's shell art and the shared level root template.
//
// What each clip holds is written down as text: its labels in timeline order, each with the
// children that stand on it, "a1[hitMc] a2 a3[obj10_0]". A piece with frames of its own says how
// many: "c1*6".
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level_art.h"
#include "platform/art/art_files.h"
#include "platform/art/art_loader.h"

namespace vantor::levelstest {

using nlohmann::json;

struct Child {
  std::string name;
  int frames = 1;
};
struct Section {
  std::string label;
  std::vector<Child> children;
};

std::vector<Section> parseClip(const std::string& text);

json rect(double x, double y, double w, double h, const char* fill);
// A child `name` of `symbol` at (x, y), on the frames of `label` only when one is given.
json place(const std::string& name, const std::string& symbol, double x, double y,
           const std::string& label = {});
bool startsWith(const std::string& s, const char* prefix);
// Where the spot in cell `cell` of a room stands: four cells a row.
double cellX(int cell);
double cellY(int cell);

// The symbols of one level's stand-in, each named by the level's prefix ("L1T.Area").
class StandInSymbols {
 public:
  StandInSymbols(std::string prefix, int items);

  json symbols = json::object();
  // How many puzzle pieces of a section stand in a row before the next row starts under it; 0:
  // all in one row.
  int piecesPerRow = 0;

  std::string id(std::string_view name) const;
  // A tap or drop area, an item, its small picture in a room, a panel slot marker.
  void basics();
  // A puzzle piece with `frames` frames; its symbol's id.
  std::string piece(int frames);
  // A close-up or window content: each label a few frames long, its children on its section.
  // Besides areas, items and pieces it places the level's parts "mc..." (its symbol "Part") and
  // slots "s_..." (its symbol "Slot").
  void content(const std::string& id, const std::string& text, double left, double top);
  // The inspection window with a content clip per window, then "empty".
  void window(std::span<const char* const> contents);
  // The panel with its slot markers, items and scroll arrows, and the drag image.
  void panel();
  // The level root clip over the shared template, with the level's rooms, panel, window and drag
  // image, placed where the shell's level container looks for level `levelNumber`.
  void root(int levelNumber);

 private:
  std::string prefix_;
  int items_;
};

// The game's art folder as files.
art::ArtFileMap artFolderFiles();
// The art folder with the stand-in's symbols in `file` instead of the levels' own art.
art::ArtFileMap standInFiles(const std::string& file, const json& symbols);
// The library those files load into; every load error fails the test.
SymbolLibrary loadStandIn(art::ArtFileMap files);

// The game's art as loaded, for level `levelNumber`: real when it holds the level's root clip,
// otherwise with a note why not and no library.
LevelArt gameArt(int levelNumber, art::LoadResult loaded);

}  // namespace vantor::levelstest
