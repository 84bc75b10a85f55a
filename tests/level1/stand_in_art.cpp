#include "stand_in_art.h"

#include <algorithm>

#include "stand_in_builder.h"

namespace vantor::level1test {
namespace {

using namespace levelstest;

// ---- what each clip holds, as written down from the level's design, in the clip text of
// stand_in_builder.h.

struct SpotArt {
  int number;
  const char* room;   // the hotspot clip in its room
  const char* inner;  // its close-up's inner clip
};

// clang-format off
const SpotArt kSpots[] = {
    {1, "a1 a2 a3", "a1[clickmc] a2 a3[clickmc1] a4"},
    {2, "a1[DarkMc] a2", "a1"},
    {3, "a1 a2 a3[obj1_0 obj41_0]", "a1[clickmc] a2[c1*6 c2*6 c3*6 c4*6] a3 a4[obj1_0 obj41_0]"},
    {4, "a1 a2 a3[obj2_0] a4", "a1[clickmc] a2[m1*4 m2*4 m3*4 m4*4] a3 a4[hitMc] a5 a6[obj2_0]"},
    {5, "a1 a2 a3", "a1[obj3_0]"},
    {6, "a1 a2 a3[obj4_0]", "a1[clickmc] a2[c1*2 c2*2 c3*2 c4*2] a3 a4[obj4_0]"},
    {7, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {8, "a1 a2 a3", "a1[clickmc] a2[c1*8] a3 a4"},
    {9, "a1[m9_2] a2", "a1[clickmc] a2[c0 c1 c2 c3 c4 c5 c6 c7 c8 c9] a3 a4[hitMc] a5 a6"},
    {10, "a1 a2 a3[obj5_0]", "a1[hitMc] a2 a3"},
    {11, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {12, "a1 a2 a3[obj6_0 obj7_0] a4", "a1[hitMc] a2 a3[hitMc] a4 a5[obj6_0 obj7_0]"},
    {13, "a1 a2 a3 a4", "a1[hitMc] a2 a3[clickmc] a4 a5[clickmc] a6 a7"},
    {14, "a1 a2 a3[obj8_0]",
     "a1[clickmc] a2[m1*8 m2*8 m3*8 m4*8 m5*8 m6*8 m7*8 m8*8] a3 a4[obj8_0]"},
    {15, "a1 a2 a3[obj9_0]", "a1[clickmc] a2 a3[obj9_0]"},
    {16, "a1 a2 a3 a4", "a1[hitMc] a2 p[clickmc] a3[hitMc] a4 a5"},
    {17, "a1 a2 a3[obj10_0]", "a1[hitMc] a2 a3[obj10_0]"},
    {18, "a1 a2 a3[obj11_0 obj12_0]", "a1[clickmc] a2[c1*5] a3 a4[obj11_0 obj12_0]"},
    {19, "a1 a2 a3[obj13_0]", "a1[hitMc] a2 a3"},
    {20, "a1 a2 a3[obj14_0]", "a1[hitMc] a2 a3[obj14_0]"},
    {21, "a1 a2 a3[obj15_0]", "a1[clickmc] a2 a3[obj15_0]"},
    {22, "a1[obj16_0] a2", "a1[obj16_0]"},
    {23, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {24, "a1 a2", "a1[obj18_0]"},
    {25, "a1 a2", "a1"},
    {26, "a1 a2 a3[obj19_0]", "a1[clickmc] a2[c1*5 c2*5 c3*5] a3 a4[obj19_0]"},
    {27, "a1 a2 a3[obj40_0]", "a1[clickmc] a2[c1*5 c2*5 c3*5] a3 a4[obj40_0]"},
    {28, "a1 a2 a3[obj20_0] a4 a5", "a1[hitMc] a2 a3[clickmc] a4 a5[hitMc] a6 a7[obj20_0]"},
    {29, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {30, "a1 a2 a3[obj22_0]", "a1[clickmc] a2 a3[obj22_0]"},
    {31, "a1 a2 a3[obj21_0]", "a1[hitMc] a2 a3[obj21_0]"},
    {32, "a1 a2", "a1"},
    {33, "a1 a2 a3[obj23_0]", "a1[clickmc] a2 a3[obj23_0 unreachable]"},
    {34, "a1 a2 a3[obj24_0]", "a1[c1*2 c2*2] a2 a3[obj24_0]"},
    {35, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {36, "a1 a2 a3[obj25_0]", "a1[clickmc] a2 a3[obj25_0]"},
    {37, "a1 a2 a3[obj29_0] a4", "a1[hitMc] a2 a3[hitMc] a4 a5[obj29_0]"},
    {38, "a1 a2 a3", "a1[obj30_0]"},
};

const char* const kWindows[] = {
    "a1",
    "a1[clickmc] a2 a3",
    "a1[clickmc] a2 a3[obj31_0]",
    "a1[clickmc] a2 a3[hitMc] a4 a5[obj32_0]",
    "a1[hitMc] a2 a3",
    "a1[clickmc] a2 a3[obj33_0]",
    "a1[mc1 mc2 mc3 mc4] a2[obj34_0]",
    "a1[hitMc] a2 a3[obj38_0]",
    "a1[hitMc] a2 a3[hitMc] a4 a5",
};
// clang-format on

constexpr int kItems = 41;

class Builder : public StandInSymbols {
 public:
  Builder() : StandInSymbols("L1T", kItems) {}

  // Window 7's parts, and the door holder of hotspot 9's room child.
  void ownSymbols() {
    symbols[id("Part")] = {{"frames", 5},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}}},
                           {"draw", json::array({rect(0, 0, 80, 80, "#7f8c8d")})}};
    symbols[id("Door")] = {{"frames", 6},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}, {"a4", 6}}},
                           {"draw", json::array({rect(0, 0, 40, 60, "#6b4f2e")})}};
    symbols[id("DoorHolder")] = {
        {"frames", 3},
        {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 3}}},
        {"draw", json::array({rect(0, 0, 60, 60, "#3d4a63")})},
        {"children", json::array({place("door", id("Door"), 10, 0, "a3")})}};
  }

  // A hotspot: a spot in the room on its room labels, the zoom view on "a2".
  void hotspot(const SpotArt& spot, int cell) {
    const double x = cellX(cell), y = cellY(cell);
    const std::string n = std::to_string(spot.number);
    content(id("In" + n), spot.inner, 100, 90);
    const std::vector<Section> sections = parseClip(spot.room);
    json labels = json::object();
    json children = json::array();
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const Section& s = sections[i];
      const int frame = static_cast<int>(i) + 1;
      labels[s.label] = frame;
      if (s.label == "a2") {
        children.push_back(
            {{"draw", json::array({rect(0, 0, 690, 480, "#3b3129")})}, {"frames", {2, 2}}});
        children.push_back(place("m" + n + "_1", id("In" + n), 0, 0, "a2"));
        continue;
      }
      children.push_back(
          {{"draw", json::array({rect(x, y, 60, 60, "#8a6d4b")})}, {"frames", {frame, frame}}});
      int items = 0;
      for (const Child& c : s.children) {
        if (startsWith(c.name, "obj"))
          children.push_back(place(c.name, id("SmallItem"), x + 4 + 28 * items++, y + 4, s.label));
        else if (c.name == "DarkMc")
          children.push_back(place(c.name, id("SmallItem"), x + 36, y + 36, s.label));
        else
          children.push_back(place(c.name, id("DoorHolder"), x, y, s.label));
      }
    }
    symbols[id("Hs" + n)] = {
        {"frames", sections.size()}, {"labels", labels}, {"children", children}};
  }

  void rooms() {
    const int first[] = {1, 10, 19, 30, 39};
    for (int r = 0; r < 4; ++r) {
      json children = json::array({json{{"draw", json::array({rect(0, 0, 690, 480, "#2a2420")})}}});
      for (int n = first[r]; n < first[r + 1]; ++n) {
        hotspot(kSpots[n - 1], n - first[r]);
        children.push_back(place("m" + std::to_string(n), id("Hs" + std::to_string(n)), 0, 0));
      }
      // The loose item of room "a2", in the cell after its hotspots.
      if (r == 1) children.push_back(place("obj39_0", id("Item"), cellX(9), cellY(9)));
      symbols[id("Room" + std::to_string(r + 1))] = {{"children", children}};
    }
  }
};

}  // namespace

art::ArtFileMap standInArtFiles() {
  Builder b;
  b.basics();
  b.ownSymbols();
  b.rooms();
  b.window(kWindows);
  b.panel();
  b.root(1);
  return standInFiles("level1_stand_in/level1.json", b.symbols);
}

SymbolLibrary standInArt() {
  return loadStandIn(standInArtFiles());
}

namespace {

// The art folder as files; the level's root clip and the template it extends are listed in
// the stage settings if they are not yet (the game lists them once the level is in it).
art::ArtFileMap gameArtFiles() {
  art::ArtFileMap files = artFolderFiles();
  json stage = json::parse(files["stage.json"], nullptr, true, true);
  for (const char* needed : {"levels/level_root.json", "level1/root.json"}) {
    const bool listed =
        std::find(stage["files"].begin(), stage["files"].end(), needed) != stage["files"].end();
    if (!listed && files.contains(needed)) stage["files"].push_back(needed);
  }
  files["stage.json"] = stage.dump(1);
  return files;
}

// The stand-in is played on while the game's art does not hold the level.
Level1Art loadLevel1Art() {
  Level1Art art = gameArt(1, art::loadArt(gameArtFiles()));
  if (!art.real) art.library = standInArt();
  return art;
}

}  // namespace

Level1Art level1Art() {
  // Loaded once for all the tests of a run; each game gets its own copy.
  static const Level1Art loaded = loadLevel1Art();
  return loaded;
}

}  // namespace vantor::level1test
